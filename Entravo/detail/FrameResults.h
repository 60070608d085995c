#pragma once
// The design checks of the detail steps read the results of the frame
// analysis; without them a check only tells the person how to get them.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfc/AfxMessage.h>

// What a step that needs the frame analysis says while it has none.
inline constexpr char kNoFrameResults[] = "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.";

// Whether the results of the frame analysis are read; when they are not,
// the person is told to run the model or read the result file and FALSE
// comes back.  The box carries the program's name unless a caption is
// given.
inline BOOL FrameResultsOrTell(CGeneralBaseStd* pStd, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK)
{
	CDataManage* pData = pStd != nullptr ? pStd->GetDataManage() : nullptr;
	const CCalcData* pCalc = pData != nullptr ? pData->GetCalcData() : nullptr;
	if (pCalc != nullptr && pCalc->IsFrameResultPresent())
		return TRUE;
	if (lpszCaption != nullptr)
		AfxMessageBoxCaption(kNoFrameResults, lpszCaption, nType);
	else
		AfxMessageBox(kNoFrameResults, nType);
	return FALSE;
}

// The check of the cross member's section at pBx written into the output
// view.
inline void ShowSectionCheck(CGeneralBaseStd* pStd, CPlateBasicIndex* pBx)
{
	CStringArray arrLines;
	CPlateStressOut::Results mapValues;
	CPlateStressOut(pStd).SectionCheckOutput(arrLines, pBx, mapValues);
	pStd->OutputViewOnAView(arrLines);
}
