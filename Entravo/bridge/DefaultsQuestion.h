#pragma once
// The question a bridge step asks before its defaults replace everything
// the person has entered.

#include <mfc/Afx.h>

class CWnd;

namespace defaults_question
{
// TRUE when the person answers yes; szCaption names the step's defaults.
BOOL ReplaceEntered(CWnd& wnd, const char* szCaption);
}
