// The native entry points the platform layer calls: once when it loads the
// library, and each time the drawing surface is created.
#pragma once

extern "C" {

// Keeps the opaque virtual machine handle and starts decoding the title's
// pictures and opening sounds (no surface needed); returns the JNI 1.4
// version code.
int JNI_OnLoad(void* vm, void* reserved);

// The first call starts the game in a surface of that many pixels; later
// calls (after the graphics context was lost) reload graphics state only.
void nativeSurfaceCreated(int widthPx, int heightPx);

// The handle JNI_OnLoad was given.
void* storedJavaVM();
}

constexpr int kJniVersion1_4 = 0x00010004;
