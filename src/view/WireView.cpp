#include "view/WireView.h"

#include "app/frmVelmoraq.h"
#include "view/Accessibility.h"
#include "view/CodeFont.h"
#include "view/HighContrast.h"
#include "view/LineNumbers.h"
#include "view/ViewSettings.h"
#include "view/Zoom.h"

void WireView(frmVelmoraq& f) {
    f.menAnsichtVergroessern.Click = [&f](int) { menAnsichtVergroessern_Click(f); };
    f.menAnsichtVerkleinern.Click = [&f](int) { menAnsichtVerkleinern_Click(f); };
    f.menAnsichtNormalgroesse.Click = [&f](int) { menAnsichtNormalgroesse_Click(f); };
    f.menAnsichtZoom100.Click = [&f](int) { menAnsichtZoom_Click(f, 100); };
    f.menAnsichtZoom125.Click = [&f](int) { menAnsichtZoom_Click(f, 125); };
    f.menAnsichtZoom150.Click = [&f](int) { menAnsichtZoom_Click(f, 150); };
    f.menAnsichtZoom175.Click = [&f](int) { menAnsichtZoom_Click(f, 175); };
    f.menAnsichtZoom200.Click = [&f](int) { menAnsichtZoom_Click(f, 200); };
    f.menAnsichtZeilennummern.Click = [&f](int) { menAnsichtZeilennummern_Click(f); };
    f.menAnsichtHoherKontrast.Click = [&f](int) { menAnsichtHoherKontrast_Click(f); };
    f.menAnsichtFestbreitenschrift.Click = [&f](int) { menAnsichtFestbreitenschrift_Click(f); };
    for (ui::MenuItem* item :
         {&f.menAnsichtZoom100, &f.menAnsichtZoom125, &f.menAnsichtZoom150, &f.menAnsichtZoom175,
          &f.menAnsichtZoom200, &f.menAnsichtZeilennummern, &f.menAnsichtHoherKontrast,
          &f.menAnsichtFestbreitenschrift})
        item->SetCheckable(true);
}

void StartView(frmVelmoraq& f) {
    NameForAssistiveTechnology(f);
    LoadLineNumbers(f);
    ShowLineNumbers(f, view::LineNumbersSetting.Load());
    ShowHighContrast(f, view::HighContrastSetting.Load());
    ShowCodeFont(f, view::CodeFontSetting.Load());
    RestoreZoom(f);
}
