#include <mfcwnd/ShellExecute.h>

#include <mfcwnd/QtText.h>

#include <QDesktopServices>
#include <QUrl>

#include <mutex>

namespace shellexecute_detail
{
std::mutex g_mutex;
AfxShellOpenHandler& Handler()
{
	static AfxShellOpenHandler h;
	return h;
}
} // namespace shellexecute_detail

AfxShellOpenHandler AfxSetShellOpenHandler(AfxShellOpenHandler handler)
{
	std::lock_guard<std::mutex> lock(shellexecute_detail::g_mutex);
	AfxShellOpenHandler old = std::move(shellexecute_detail::Handler());
	shellexecute_detail::Handler() = std::move(handler);
	return old;
}

HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters, LPCTSTR lpDirectory,
                       int nShowCmd)
{
	(void)hwnd;
	(void)lpParameters;
	(void)lpDirectory;
	(void)nShowCmd;
	const CString strVerb = lpOperation != nullptr ? CString(lpOperation) : CString("open");
	const CString strPath = lpFile != nullptr ? CString(lpFile) : CString();
	if (strVerb != "open" || strPath.IsEmpty())
		return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(2));
	AfxShellOpenHandler handler;
	{
		std::lock_guard<std::mutex> lock(shellexecute_detail::g_mutex);
		handler = shellexecute_detail::Handler();
	}
	const BOOL bDone = handler ? handler(strPath) : QDesktopServices::openUrl(QUrl::fromLocalFile(QStr(strPath)));
	return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(bDone ? 33 : 2));
}
