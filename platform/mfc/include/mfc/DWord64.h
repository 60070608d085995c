#pragma once
// 64-bit flag sets (Bx position flags, drawing options) in the archive:
// two 32-bit words, the low word first (the bytes of one little-endian
// 64-bit integer).

#include <mfc/Afx.h>

#include <cstdint>

void SerializeDWORD64(CArchive& ar, uint64_t& value);
