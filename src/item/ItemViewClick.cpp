#include "app/Main.h"
#include "ui_Main.h"

void TMain::ItemViewClick() {}
