// The program's icon for the desktop menu and the window: a square picture of any size.
#pragma once

#include <string>

// Writes the icon as a size x size PNG; returns "" or what went wrong.
std::string makeAppIcon(int size, const std::string& path);
