// The system window's calculation sheet.
#include "system/SystemForm.h"

void TSystemForm::SheetClick() {}
