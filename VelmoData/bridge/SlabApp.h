#pragma once
// A slab-edge line of the deck: a girder line that the bridge uses for the
// left or right edge of the slab; it adds nothing to the girder line.

#include "VelmoData/girder/PlateGirderApp.h"

class CDararIzidurApp;

class CSlabApp : public CPlateGirderApp
{
public:
	CSlabApp(CDararIzidurApp* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft);
	~CSlabApp() override;
	CSlabApp& operator=(const CSlabApp& src)
	{
		CPlateGirderApp::operator=(src);
		return *this;
	}
};
