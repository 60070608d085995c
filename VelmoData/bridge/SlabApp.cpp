#include "VelmoData/bridge/SlabApp.h"

#include "VelmoData/bridge/DararIzidurApp.h"

CSlabApp::CSlabApp(CDararIzidurApp* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft)
	: CPlateGirderApp(pBridge, pLine, pLeft)
{
}

CSlabApp::~CSlabApp() = default;
