#include "app/Run.h"

int main(int argc, char *argv[])
{
    return velmora::run(argc, argv);
}
