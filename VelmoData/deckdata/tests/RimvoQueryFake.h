/*
 * Answers the deck code's bridge queries from constants and a few public fields, so a test can
 * work out expected coordinates by hand. Queries for slab lines go from a kind number to a station
 * and a direction vector. Queries for cross beams go through opaque handles, which one group of
 * methods gives out and another turns back into stations, girders and numbers. Tests set the
 * fields before running the deck code, or derive from the class to replace single answers.
 */
#pragma once
// A bridge of known geometry for the deck query tests: a straight
// alignment along x (station = x, offset = -y), the slab from station 1000
// to 31000 with its edges at -5000 and 5000, tapers ending at 2000 and
// starting at 30000, two girders at -2000 and 2000, cross beams at 1000,
// 11000, 21000 and 31000, one span unless set.

#include "VelmoData/deckdata/RimvoBridge.h"

#include <Trasso/LineInfo.h>

#include <cmath>
#include <vector>

namespace deck_query_test
{
class CFakeDeckBridge : public CRimvoBridge
{
public:
	CFakeDeckBridge()
	{
		// The line begins at the origin with station 0 and runs along x, which is what makes
		// station equal x.
		m_line.NewDocument();
		m_line.SetStationBpLine(0.0);
		m_line.SetXyBp(CDPoint(0.0, 0.0));
		m_line.SetXyEp(CDPoint(200000.0, 0.0));
		CString sMsg;
		m_line.SetDataIp(sMsg);
		m_dims.dT = 250.0;
		m_dims.dHh = 50.0;
		m_dims.dWh = 50.0;
	}

	// Bx handles are the addresses of entries of m_bx.
	struct Bx
	{
		double sta;
		long nSelf;
		long nGir;
	};
	// A handle stays valid only while m_bx keeps its storage, so adding entries after handles were
	// given out can leave them dangling. The index is not checked.
	CPlateBasicIndex* Handle(size_t i) const { return reinterpret_cast<CPlateBasicIndex*>(const_cast<Bx*>(&m_bx[i])); }
	static const Bx* Of(CPlateBasicIndex* p) { return reinterpret_cast<const Bx*>(p); }

	SlabDims GetSlabDims() const override { return m_dims; }
	CLineInfo* GetLine() const override { return const_cast<CLineInfo*>(&m_line); }
	long GetGirdersu() const override { return 2; }
	long GetQtyJigan() const override { return m_nSpans; }
	BOOL IsTUGir() const override { return FALSE; }
	double GetRadiusMinTotalBridge() const override { return 0.0; }
	double GetStationBridgeStt() const override { return m_dBridgeStt; }
	double GetLengthStartOverhang() const override { return m_dOverhang; }
	// Follows m_dBridgeStt so that the slab start stays at 1000: 1000 - 900 = 100. m_dOverhang is
	// a separate field and does not follow.
	double GetDisBridgeSttToSlabStt() const override { return 1000.0 - m_dBridgeStt; }
	double GetLengthSlab() const override { return 30000.0; }
	double GetDisSlabLeftAct(double) const override { return -5000.0; }
	double GetDisSlabRighAct(double) const override { return 5000.0; }
	double GetWidthAct(double) const override { return 10000.0; }
	std::vector<CDPoint> GetXySlabAct(double) const override
	{
		std::vector<CDPoint> pts;
		for (int i = 0; i <= 40; ++i)  // more than thirty slab nodes
			pts.emplace_back(-5000.0 + 250.0 * i, 0.0);
		return pts;
	}
	bool GetXySss(long nKind, CDPoint* pts) const override
	{
		const double sta = StaOfKind(nKind);
		// Runs from the left edge to the right: y = 5000, 1666.7, -1666.7, -5000.
		for (int i = 0; i < 4; ++i)
			pts[i] = CDPoint(sta, 5000.0 - i * 10000.0 / 3.0);
		return true;
	}
	void GetXyFrontCantilever(CPlateBasicIndex*, CDPoint* pts, BOOL bLeft) const override
	{
		// Mirrors the points so that both sides run from the slab edge inwards, x from -5000 to
		// -2500 on the left and 5000 to 2500 on the right.
		const double s = bLeft ? 1.0 : -1.0;
		pts[0] = CDPoint(-5000.0 * s, -200.0);
		pts[1] = CDPoint(-4000.0 * s, -200.0);
		pts[2] = CDPoint(-3000.0 * s, -250.0);
		pts[3] = CDPoint(-2500.0 * s, -300.0);
	}
	double GetBlockOutWidthOption(BOOL) const override { return 400.0; }

	double StaOfKind(long nKind) const
	{
		switch (nKind)
		{
		case 0: return 900.0;
		case 1: return 1000.0;
		case 2: return 1400.0;
		case 3: return 1100.0;
		case 6: return 2000.0;
		case 8: return 31100.0;
		case 9: return 31000.0;
		case 10: return 30600.0;
		case 11: return 30900.0;
		case 14: return 30000.0;
		default: return 0.0;
		}
	}
	// The shift is added along the station at both ends, so moving into the slab from its end
	// takes a negative one: kind 9 with -50 gives 30950.
	double GetSSS(long, long nKind, double dShift) const override { return StaOfKind(nKind) + dShift; }
	CDPoint GetAAA(long, long nKind) const override { return nKind < 8 ? m_vAngStt : m_vAngEnd; }
	double GetStationBySc(long, double dSta, double dDis, CDPoint v) const override
	{
		// Slides the station along the direction v: a distance of 1000 with v = (0.5, 0.866) adds
		// about 577, and v = (0, 1) adds nothing. The test for zero avoids a division by zero.
		return v.y == 0.0 ? dSta : dSta + dDis * v.x / v.y;
	}
	double GetLengthDimType(long, double s1, double s2, double) const override { return std::fabs(s2 - s1); }
	CPlateBasicIndex* GetBxOnJijum(long, long n) const override
	{
		// A support number out of range gives null, which GetBxStation turns into station 0.
		return n >= 0 && n < static_cast<long>(m_support.size()) ? Handle(m_support[static_cast<size_t>(n)]) : nullptr;
	}
	double GetStationOnJijum(long g, long n) const override { return GetBxStation(GetBxOnJijum(g, n)); }
	double GetGirderOffset(long nG) const override { return nG <= 0 ? -2000.0 : 2000.0; }
	long GetQtyCrossSectionTotal(long) const override { return 4; }
	CDPoint GetAngleStt(long) const override { return m_vAngStt; }
	CDPoint GetAngleEnd(long) const override { return m_vAngEnd; }
	double GetHeightTaper(long, double) const override { return 0.0; }
	// The direction is ignored, so a skew has to be in dSta already.
	CDPoint GetXyGirderDis(long, double dSta, double dDis, CDPoint) const override { return CDPoint(dSta, -dDis); }
	void GetStudSpacings(long, double* e) const override
	{
		for (int i = 0; i < 20; ++i)
			e[i] = m_stud[i];
	}
	std::vector<CPlateBasicIndex*> GetBxList(long, BxKind nKind) const override
	{
		std::vector<CPlateBasicIndex*> out;
		for (size_t i = 0; i < m_bx.size(); ++i)
		{
			const double s = m_bx[i].sta;
			// Exact comparison works because the stations are stored as whole literals and never
			// computed.
			if (nKind == kBxCrossBeam || (nKind == kBxSlabStt && s == 1000.0) || (nKind == kBxSlabEnd && s == 31000.0))
				out.push_back(Handle(i));
		}
		return out;
	}
	CPlateBasicIndex* GetBxMatchByCrossBeam(long, CPlateBasicIndex* pBx) const override { return pBx; }
	CDPoint GetXyPlanSlabCrossbeamBase(CPlateBasicIndex* pBx, BOOL bFirst) const override
	{
		return CDPoint(Of(pBx)->sta, bFirst ? 2000.0 : -2000.0);
	}
	BOOL IsCrossBeamBxHasHunch(CPlateBasicIndex*) const override { return m_bHunch; }
	void GetHunchXyDom(CPlateBasicIndex*, CDPoint* pts, BOOL) const override
	{
		for (int i = 0; i < 10; ++i)
			pts[i] = CDPoint(-2300.0 + 60.0 * i, -250.0);
	}
	double GetBxStation(CPlateBasicIndex* p) const override { return p ? Of(p)->sta : 0.0; }
	CDPoint GetBxAngle(CPlateBasicIndex*) const override { return CDPoint(0.0, 1.0); }
	long GetBxGirder(CPlateBasicIndex* p) const override { return p ? Of(p)->nGir : -1; }
	long GetBxCrossBeamNumber(CPlateBasicIndex* p) const override { return p ? Of(p)->nSelf : -1; }
	long GetBxSelfCount(CPlateBasicIndex* p) const override { return p ? Of(p)->nSelf : -1; }
	long GetNumberJijumByBx(CPlateBasicIndex* p) const override
	{
		for (size_t n = 0; n < m_support.size(); ++n)
			if (Handle(m_support[n]) == p)
				return static_cast<long>(n);
		// A handle that is no support also gives 0, the same answer as the first support.
		return 0;
	}
	CrossBeamInfo GetCrossBeamInfo(CPlateBasicIndex* p) const override
	{
		CrossBeamInfo c;
		if (p == nullptr)
			return c;
		c.bHasCrossBeam = TRUE;
		c.bSectionIsCrossBeam = TRUE;
		c.dHalfUpperFlange = 150.0;
		return c;
	}

	CLineInfo m_line;
	SlabDims m_dims;
	long m_nSpans = 1;
	double m_dBridgeStt = 900.0;
	double m_dOverhang = 100.0;
	CDPoint m_vAngStt{0.0, 1.0};
	CDPoint m_vAngEnd{0.0, 1.0};
	BOOL m_bHunch = FALSE;
	double m_stud[20] = {};
	std::vector<Bx> m_bx{{1000.0, 0, 0}, {11000.0, 1, 0}, {21000.0, 2, 0}, {31000.0, 3, 0}};
	// Each value must be below the size of m_bx; support 1 is entry 3, at station 31000.
	std::vector<size_t> m_support{0, 3};  // Bx index of each support
};
}  // namespace deck_query_test
