// GBK at the edges: conversion for the files and the peer that speak GBK (the settings file, the
// exported keep box, the remote data protocol). The core itself is UTF-8 (knowledge/text.h).
//
// Conversions use glibc's iconv with one descriptor per thread: safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb {

// Whether the system can convert between UTF-8 and GBK (glibc's iconv with its GBK module).
// Without it the GBK files and the remote service could not be read, so the programs check this
// first and refuse to run, naming the cause.
Status checkGbkConversion();

// Strict conversion: fails on invalid UTF-8 or on a character GBK cannot hold, naming it.
Result<std::string> utf8ToGbk(std::string_view utf8);

// Lenient conversion: every character GBK cannot hold (and every invalid byte) becomes "?".
std::string utf8ToGbkLossy(std::string_view utf8);

// GBK bytes to UTF-8; a byte sequence that is not valid GBK becomes "?".
std::string gbkToUtf8(std::string_view gbk);

// True when every character of the UTF-8 text has a GBK form.
bool fitsGbk(std::string_view utf8);

}  // namespace nwb
