/*
 * Holds the one definition of each setting the scenes share, together with its starting value, and
 * a function that assigns those values again.
 */
#include "AppGlobals.h"

int Character_Selection = 1;
int status_sound = 1;
int checkwinsize = 100;
int check_winsize = 500;
int I5_Height = 0;
unsigned char bandaidSelectionCheck = 0;
int Bandaid_Color_Tag = 0;
unsigned char NailView_SettingOn = 0;
unsigned char moreAppsToShow = 0;
float getposX = 0;
float getposY = 0;

ZorScroll* Paint1_Button_Panel_Menu = nullptr;
ZorScroll* Paint2_Button_Panel_Menu = nullptr;
ZorScroll* Brush_Button_Panel_Menu = nullptr;
ZorScroll* Buttons_Button_Panel_Menu = nullptr;
ZorScroll* Stickers_Button_Panel_Menu = nullptr;

// Repeats the starting values above, so a new default has to be changed in both places. Strip
// pointers are only forgotten here; no strip is removed or released.
void resetAppGlobals() {
    Character_Selection = 1;
    status_sound = 1;
    checkwinsize = 100;
    check_winsize = 500;
    I5_Height = 0;
    bandaidSelectionCheck = 0;
    Bandaid_Color_Tag = 0;
    NailView_SettingOn = 0;
    moreAppsToShow = 0;
    getposX = 0;
    getposY = 0;
    Paint1_Button_Panel_Menu = nullptr;
    Paint2_Button_Panel_Menu = nullptr;
    Brush_Button_Panel_Menu = nullptr;
    Buttons_Button_Panel_Menu = nullptr;
    Stickers_Button_Panel_Menu = nullptr;
}
