#pragma once
// Hands the project's drawing options to the sheets: the option store lives
// with the option pages, the sheets read a plain copy of what they use.

class COptionStd;
struct CSheetOptions;

void CopySheetOptions(COptionStd& opt, CSheetOptions& out);
