// Linked shader programs kept from one run to the next in the writable folder,
// so that a start skips the GLSL compiler (a few milliseconds before the first
// frame) wherever the driver takes its own binary back. Each file holds a hash
// of the sources it was built from; the driver checks the rest against itself.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace eng {

// The program of these sources, linked: from the file kept for `name` when the
// driver takes it, else compiled, linked and kept. A kept file that cannot be
// used is one log line and is replaced. 0 (logged) when the sources do not build.
GLuint linkKeptProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);

// The file the program of that name is kept in.
std::string keptProgramPath(const std::string& name);

}  // namespace eng
