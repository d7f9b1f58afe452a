// Settings shared by every scene for the life of the process. They start with
// the values below and are never saved. Main thread only.
#pragma once

class ZorScroll;

extern int Character_Selection;             // chosen patient, 1 to 4
extern int status_sound;                    // 1 sound on, 0 off
extern int checkwinsize;                    // 1 would mean the tall-phone layout; stays 100
extern int check_winsize;                   // the drawing page's twin of it; stays 500
extern int I5_Height;                       // tall-phone y offset; 0 in the tablet layout
extern unsigned char bandaidSelectionCheck;  // 1 once a choice pop-up has an answer
extern int Bandaid_Color_Tag;               // next item tag while building, then the chosen tag
extern unsigned char NailView_SettingOn;    // 1 while the settings overlay is unfolded
extern unsigned char moreAppsToShow;        // 1 when the title may show the more-apps button
extern float getposX;                       // where a scrolling menu last fired an item
extern float getposY;

// The drawing page's strips.
extern ZorScroll* Paint1_Button_Panel_Menu;
extern ZorScroll* Paint2_Button_Panel_Menu;
extern ZorScroll* Brush_Button_Panel_Menu;
extern ZorScroll* Buttons_Button_Panel_Menu;
extern ZorScroll* Stickers_Button_Panel_Menu;

// Puts every setting back to its starting value.
void resetAppGlobals();
