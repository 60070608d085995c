#include "Entravo/calc/CrossModelPreview.h"

#include "Entravo/calc/CalcFileNames.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/UserFolder.h>

#include <algorithm>

namespace cross_model
{
void DrawPreview(CGeneralBaseStd* pStd, CDavaro* pView, CFEMManage* pFEM, long nCase, BOOL bResult)
{
	if (pView == nullptr)
		return;
	pView->ClearEtt(TRUE, FALSE);
	if (pStd == nullptr || pFEM == nullptr || pFEM->GetJointSize() == 0)
		return;
	CForceDiagram D(pFEM);
	D.SetScaleDim(0.1);
	D.SetTextHeight(1.5);
	D.DrawFrameModel();
	if (nCase >= 0)
	{
		D.DrawLoadCase(nCase, TRUE, TRUE, 0.02);
		if (bResult)
			D.DrawResultForce(nCase);
	}
	pStd->DrawWallGuard(&D, 0.0);
	pStd->DrawDimJoint(&D, pFEM, 1.5, 0);
	if (nCase >= 0)
		pStd->DrawDimLoadCase(&D, pFEM, nCase, 1.5);
	CDelvoOptionStd* pOpt = pStd->GetDataManage() != nullptr ? pStd->GetDataManage()->GetOptionStd() : nullptr;
	if (pOpt != nullptr)
		pOpt->SetEnvType(&D, 52);
	const CDRect r = D.GetExtRect();
	const double dLo = std::min(r.top, r.bottom);
	const double dHi = std::max(r.top, r.bottom);
	D.Rectangle(r.left - D.Always(8.0), dLo - D.Always(3.0), r.right + D.Always(8.0), dHi + D.Always(7.0));
	*pView << D;
}

CString ProposedInputPath(const CString& projectPath, const CString& szSuffix)
{
	if (projectPath.IsEmpty())
		return AfxGetUserDataFolder() + "/" + szSuffix;
	const int dot = projectPath.Find('.');
	return (dot >= 0 ? projectPath.Left(dot) : projectPath) + szSuffix;
}

CString CutInputExtension(const CString& szPath)
{
	const int slash = std::max(szPath.ReverseFind('/'), szPath.ReverseFind('\\'));
	const int dot = szPath.ReverseFind('.');
	return dot > slash ? szPath.Left(dot) : szPath;
}

BOOL WriteInputFiles(const CString& szBase, CFEMManage* const* ppFem, long nFem, CStringArray& arrWritten)
{
	arrWritten.RemoveAll();
	const CString base = CutInputExtension(szBase);
	CString szFailed;
	for (long i = 0; i < nFem; ++i)
	{
		const CString szPath = PathToPathNum(base, i + 1, "s2k");
		if (ppFem[i] != nullptr && ppFem[i]->SaveAsSap2000(szPath))
			arrWritten.Add(szPath);
		else
			szFailed += "\n" + szPath;
	}
	if (!szFailed.IsEmpty())
		AfxMessageBox("다음 파일을 쓸 수 없습니다." + szFailed, MB_OK | MB_ICONWARNING);
	return szFailed.IsEmpty();
}
}
