#pragma once
// Ids of the program's resources and menu commands, shared by Varnlow10.rc and the code.

#define IDD_ABOUTBOX 103
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDI_VARNLOW10 107
#define IDC_VARNLOW10 109  // the menu and the accelerator table
#define IDI_LARGE 109      // asked for as the class's large icon; no such icon exists

// Commands of the menus added at run time, and those no menu shows.
#define IDM_DIAGNOSTIC_MODE 110
#define IDM_FILE_STATUS 111
#define IDM_APP_CMD_1 112
#define IDM_WINDOW_LOGGING 114
#define IDM_WINDOW_LOGGING_CAT_FIRST 116  // + a category: toggles its window logging
#define IDM_WINDOW_LOGGING_CAT_LAST 999
#define IDM_FILE_LOGGING 1000
#define IDM_CHECK_FOR_ERRORS 1002
#define IDM_FILE_LOGGING_CAT_FIRST 1003   // + a category: toggles its file logging
#define IDM_FILE_LOGGING_CAT_LAST 1999
