#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzer's entry points, which libFuzzer calls, and the replay main likewise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
