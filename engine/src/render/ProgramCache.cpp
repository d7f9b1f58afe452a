/*
 * Gets a linked GL program either from a binary saved on disk or by compiling its sources, and
 * saves the binary after a fresh build. The saved file is tried first and must pass checks on its
 * size, magic, length and source hash before the driver sees it. A failure there leads to a
 * rebuild, whose file takes the old one's place, so the cache can be deleted at no cost but time.
 * A GL context must be current on the calling thread.
 */
#include "ProgramCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "eng/FileWriter.h"
#include "eng/Log.h"
#include "eng/Platform.h"

namespace eng {

namespace {

// File layout: the magic, the sources' hash, the driver's binary format and
// length, then the binary.
constexpr char kMagic[8] = {'H', 'C', 'P', 'R', 'O', 'G', '1', '\n'};
// Copied to and from the file as raw memory, 24 bytes in the machine's own byte order. Changing a
// field changes the file format, so kMagic should change with it.
struct Header {
    char magic[8];
    uint64_t sourceHash;
    uint32_t format;
    uint32_t length;
};

// One running hash covers both sources in order. The 0xff step after each makes "ab" with "c" feed
// different bytes from "a" with "bc". Both strings must be non-null and zero-terminated.
uint64_t hashOfSources(const char* vertexSource, const char* fragmentSource) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const char* source : {vertexSource, fragmentSource}) {
        for (const char* c = source; *c; ++c) hash = (hash ^ uint8_t(*c)) * 1099511628211ull;
        hash = (hash ^ 0xffu) * 1099511628211ull;  // keeps the two sources apart
    }
    return hash;
}

bool driverKeepsBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

GLuint compileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof(text) - 1, nullptr, text);
        logError("Renderer: shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint compileAndLink(const char* vertexSource, const char* fragmentSource, bool retrievable) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    // Both shaders are compiled before this test, so errors in both reach the log in one run. The
    // one that did compile is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    // The hint takes effect at the next link, so it has to come before glLinkProgram.
    if (retrievable) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion, so the program keeps what it needs and the
    // shaders go when it does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof(text) - 1, nullptr, text);
        logError("Renderer: shader program does not link: %s", text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The kept program, or 0 with why ("" when there is simply none yet).
GLuint loadKept(const std::string& path, uint64_t sourceHash, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Header header{};
    if (bytes.size() < sizeof header) {
        why = "it is cut short";
        return 0;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
        why = "it is not a kept program";
        return 0;
    }
    // Must hold before glProgramBinary, which reads header.length bytes from the buffer. A
    // 100-byte file has to state 76; extra bytes at the end are refused too.
    if (header.length != bytes.size() - sizeof header) {
        why = "it is cut short";
        return 0;
    }
    // Built from other sources: an older game's, replaced without a word.
    if (header.sourceHash != sourceHash) return 0;
    GLuint program = glCreateProgram();
    glProgramBinary(program, GLenum(header.format), bytes.data() + sizeof header, GLsizei(header.length));
    GLint ok = 0;
    // Loading a binary sets the link status just as linking does. A driver may refuse its own
    // older binary, for instance after an update.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        why = "the driver does not take it";
        return 0;
    }
    return program;
}

void keep(GLuint program, const std::string& path, uint64_t sourceHash) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<uint8_t> bytes(sizeof(Header) + size_t(length));
    GLenum format = 0;
    GLsizei written = 0;
    // The driver may write less than the length it announced. The header and the file both use
    // written, so the exact length test in loadKept holds.
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof(Header));
    if (written <= 0) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.sourceHash = sourceHash;
    header.format = uint32_t(format);
    header.length = uint32_t(written);
    std::memcpy(bytes.data(), &header, sizeof header);
    std::string why;
    if (!replaceFileContents(path, bytes.data(), sizeof header + size_t(written), why))
        logInfo("Renderer: cannot keep the shader program in %s: %s", path.c_str(), why.c_str());
}

}  // namespace

std::string keptProgramPath(const std::string& name) { return writableFolder() + "shader_" + name + ".bin"; }

// Each name has one file, so two programs with different sources need different names, or each
// would keep replacing the other's binary. Failing to save is merely logged; the program built is
// still returned.
GLuint linkKeptProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    if (!driverKeepsBinaries()) return compileAndLink(vertexSource, fragmentSource, false);
    const std::string path = keptProgramPath(name);
    const uint64_t sourceHash = hashOfSources(vertexSource, fragmentSource);
    std::string why;
    if (GLuint program = loadKept(path, sourceHash, why)) return program;
    if (!why.empty()) logInfo("Renderer: the kept shader program %s is not used (%s); building it again", path.c_str(), why.c_str());
    GLuint program = compileAndLink(vertexSource, fragmentSource, true);
    if (program) keep(program, path, sourceHash);
    return program;
}

}  // namespace eng
