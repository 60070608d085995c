#include "VelmoDraw/deck/DeckBlockFile.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPageMng.h>

#include <Davaro/Davaro.h>

#include <mutex>
#include <set>
#include <string>

namespace
{
// The files already named in the progress text during this run of the
// program, by their full path.
std::mutex g_reportedLock;
std::set<std::string>& Reported()
{
	static std::set<std::string> s;
	return s;
}

// TRUE the first time sPath is passed.
bool FirstReport(const CString& sPath)
{
	std::lock_guard<std::mutex> lock(g_reportedLock);
	return Reported().insert(std::string((LPCTSTR)sPath)).second;
}
} // namespace

CString CDeckBlockFile::Path(const CVelmoDrawStd* pStd, const CString& sName)
{
	if (pStd == nullptr)
		return CString();
	CString sFolder = pStd->GetDataFolder();
	while (!sFolder.IsEmpty() && (sFolder.Right(1) == "/" || sFolder.Right(1) == "\\"))
		sFolder = sFolder.Left(sFolder.GetLength() - 1);
	return sFolder + "/BlockDavaro/" + sName;
}

CString CDeckBlockFile::MissingText(const CString& sName) { return "블록 파일을 읽을 수 없습니다: " + sName; }

BOOL CDeckBlockFile::Read(CVelmoDrawStd* pStd, CDavaro* pBlock, const CString& sName, double dPercent, BOOL bToSheet)
{
	if (pBlock == nullptr)
		return FALSE;
	const CString sPath = Path(pStd, sName);
	// Read into a scratch drawing first, so that a damaged file adds nothing
	// half-read to the part.
	CDavaro read(pBlock);
	const long nRead = sPath.IsEmpty() ? 0 : read.DxfIn(sPath);
	if (nRead > 0 && read.GetEttCount() > 0)
	{
		if (bToSheet && pBlock->GetScaleDim() > 0)
			read.RedrawByScale(pBlock->GetScaleDim(), TRUE);
		*pBlock << read;
		return TRUE;
	}
	CDrawPageMng* pMng = pStd ? pStd->GetPageManage() : nullptr;
	if (pMng != nullptr && FirstReport(sPath))
		pMng->SetProgressData(MissingText(sName), dPercent);
	return FALSE;
}

void CDeckBlockFile::ResetReported()
{
	std::lock_guard<std::mutex> lock(g_reportedLock);
	Reported().clear();
}
