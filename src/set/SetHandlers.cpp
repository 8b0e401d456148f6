#include "app/Main.h"
#include "ui_Main.h"

void TMain::ItemSetsViewClick() {}
void TMain::ShowSetDetail() {}
void TMain::SetPicClick(QWidget *) {}
