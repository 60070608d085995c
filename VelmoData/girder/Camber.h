#pragma once
// One camber node of a girder: its station and the camber components there
// (mm).  Plate girders and turnover (TU) girders address the components by
// different type numbers; derived totals are recomputed from the components
// whenever their type is set.
//
// Archive (version 1): WORD 0, WORD version, 12 doubles (station, slots 0 to
// 10), 10 reserve doubles, then (version > 0) slots 11 and 12.  After
// reading, slots 5 and 6 take the first two reserve values.

#include <mfc/Afx.h>

class CCamber : public CObject
{
public:
	static constexpr WORD kVersion = 1;
	static constexpr int kSlots = 13;
	static constexpr int kReserve = 10;
	// Bridge type of the turnover-girder table.
	static constexpr long kBridgeTypeTU = 2;

	CCamber();
	~CCamber() override;
	// A new node's reserve and marker, then the station and the slots.
	CCamber(const CCamber& src) : CCamber() { *this = src; }
	// Station and the thirteen slots; the reserve values stay.
	CCamber& operator=(const CCamber& src);

	void Serialize(CArchive& ar) override;
	// Older node layout: a 32-bit value, then station and slots 0, 2, 3, 4,
	// 7, 8, 9, 10.  Storing through it writes nothing.
	void SerializeForOldVersion(CArchive& ar);

	void SetCamberByType(long nBridgeType, long nType, double dValue);
	void SetCamberByType_GenGirder(long nType, double dValue);
	void SetCamberByType_TUGirder(long nType, double dValue);
	double GetCamberByType(long nBridgeType, long nType) const;
	double GetCamberByType_GenGirder(long nType) const;
	double GetCamberByType_TUGirder(long nType) const;

	double GetCamberStation() const { return m_dStation; }
	void SetCamberStation(double d) { m_dStation = d; }
	void SetOldStationCamber(double dDelta);

	double m_dReserve[kReserve];
	// Never stored; 0 in a new node (an old node was never told apart).
	short m_nOldFormat;
	double m_dStation;
	double m_dCamber[kSlots];
};
