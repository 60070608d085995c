/*
 * Asks through a modal Yes/No box; any result other than Yes returns FALSE.
 */
#include "Entravo/bridge/DefaultsQuestion.h"

#include <mfcwnd/Wnd.h>

namespace defaults_question
{
BOOL ReplaceEntered(CWnd& wnd, const char* szCaption)
{
	return wnd.MessageBox("기존의 입력한 데이터가 모두 지워집니다.\n 계속 하시겠습니까", szCaption,
	                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}
}
