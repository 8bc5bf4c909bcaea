#pragma once
// What the fuzz targets share: the game started headless once, and an input handed to a reader
// as the regular file it expects.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// A QApplication on the offscreen platform without audio, for LLVMFuzzerInitialize; the
// program's own arguments stay with libFuzzer.
void startGame(int* argc, char*** argv);

// The bytes written to a file of that name in a private temporary folder (the same file on each
// call); its absolute path.
QString inputFile(const uint8_t* data, size_t size, const char* name);

// A clean world (the tests' one) whose working directory is the shipped data, so that map names
// in the input find the game's maps; screens closed by the last input are deleted first.
void cleanWorld();

// A property of the reader does not hold: prints why and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const QString& why);

}  // namespace fuzzing
