#pragma once
// A girder line of the bridge: the stored girder plus the queries the other
// modules ask of it (Bx list walking, Bx by station, link numbering,
// positions across girders).

#include "VelmoData/girder/PlateGirder.h"

#include <cstdint>

class CPlateGirderApp : public CPlateGirder
{
public:
	CPlateGirderApp();
	CPlateGirderApp(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft);
	~CPlateGirderApp() override;
	CPlateGirderApp& operator=(const CPlateGirderApp&) { return *this; }

	CPlateBasicIndex* newBx(CPlateBasicIndex* pSrc) override;

	POSITION GetPOSHead() const { return m_BxList.GetHeadPosition(); }
	POSITION GetPOSTail() const { return m_BxList.GetTailPosition(); }
	// The position after pos towards the tail (nDir 1) or the head (-1).
	POSITION GetPOSNext(POSITION pos, long nDir) const;

	// Merges a Bx into the list ordered by station (exact comparison) and
	// returns the list's Bx at that station.
	CPlateBasicIndex* InsertBx(const CPlateBasicIndex* pSrc);
	// Numbers the Bx of one link kind 0, 1, 2 ... in station order.
	void SetLKPOS(long nKind);

	CPlateBasicIndex* GetBxByStation(double dSta, uint64_t dwMask = 0) const;
	CPlateBasicIndex* GetBxByStationDir(double dSta, long nDir, uint64_t dwMask = 0) const;
	double GetStationStt() const;
	double GetStationEnd() const;
	// Positions of the Bx of the same section in the neighbour girders.
	void SetBxPosMatchCross();

	long GetNumberGirder() const;
	CPlateGirderApp* GetNextGirder() const;
};
