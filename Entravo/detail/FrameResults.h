#pragma once
// The design checks of the detail steps read the results of the frame
// analysis; without them a check only tells the person how to get them.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfc/AfxMessage.h>

// Whether the results of the frame analysis are read; when they are not,
// the person is told to run the model or read the result file and FALSE
// comes back.
inline BOOL FrameResultsOrTell(CGeneralBaseStd* pStd)
{
	CDataManage* pData = pStd != nullptr ? pStd->GetDataManage() : nullptr;
	const CCalcData* pCalc = pData != nullptr ? pData->GetCalcData() : nullptr;
	if (pCalc != nullptr && pCalc->IsFrameResultPresent())
		return TRUE;
	AfxMessageBox("구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.", MB_OK);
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
