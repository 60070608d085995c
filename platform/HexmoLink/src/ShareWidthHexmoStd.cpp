#include <HexmoLink/ShareWidthHexmoStd.h>

#include <mfc/AfxMessage.h>

BOOL CShareWidthHexmoStd::PushToHexmo(const CString&, const CString& sNotInstalled)
{
	// The drawing-management product is not part of this installation.
	AfxMessageBox(sNotInstalled, MB_OK);
	return FALSE;
}
