#pragma once
// Archive items of the bridge information records, shared by their
// converter: each read is checked (finite numbers, counts in range, known
// versions) and a damaged record throws the archive's exception.

#include <DavaroGeo/DPoint.h>
#include <mfc/Archive.h>

namespace pontavo_archive
{
// The record's version: stored as nVersion; read, refused outside 1 to
// nVersion with szWhat.
void Version(CArchive& ar, int nVersion,
             const char* szWhat = "The bridge information record has an unknown version.");
void Real(CArchive& ar, double& d);
void Long(CArchive& ar, long& n);
void Bool(CArchive& ar, BOOL& b);
void Text(CArchive& ar, CString& s);
// A count, refused beyond nMax.
long Count(CArchive& ar, long n, long nMax);
void Point(CArchive& ar, CDPoint& p);
}  // namespace pontavo_archive
