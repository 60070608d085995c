#pragma once
// The common bridge data the abutment and pier product reads: the support
// lines with their bearings, the segments with their spans and beams, and
// the cross section with its barrier walls.  Lengths in mm, angles in
// degrees.  Each record's Serialize starts with its int32 version; loading
// refuses counts beyond the product's tables.

#include <DavaroGeo/DPoint.h>

#include <mfc/Afx.h>

#include <vector>

class CLineInfo;
class CLineInfoApp;

// One bearing of a support line.
class CBearingData
{
public:
	static constexpr int kVersion = 1;
	void Serialize(CArchive& ar);

	long m_nCatalogue = 0;    // catalogue entry of the bearing
	double m_dSH4 = 0.0;      // block height
	double m_dSH3 = 0.0;      // mortar height
	double m_dSH2 = 0.0;      // bearing height
	double m_dT = 0.0;        // sole-plate thickness
	double m_dCapacity = 0.0; // reaction class (t)
	double m_dWidth = 0.0;    // sole-plate width 2 W2 + W
	double m_dLength = 0.0;   // sole-plate length 2 H2 + H
	double m_dHeight[2] = {0.0, 0.0};  // total bearing height, both faces
	double m_dOffset[4] = {0.0, 0.0, 0.0, 0.0};
	long m_nDirection = 0;    // 0 fixed, 1 transverse, 2 longitudinal, 3 both ways
	BOOL m_bExist = FALSE;
	double m_dCommon[2] = {0.0, 0.0};
	// Reactions handed over with the export (kN): dead, live, first dead sum,
	// the second pass's two values and two further values.
	double m_dDead = 0.0;
	double m_dLive = 0.0;
	double m_dDeadSum = 0.0;
	double m_dSecond[2] = {0.0, 0.0};
	double m_dFurther[2] = {0.0, 0.0};
};

// A barrier wall of the cross section.
class CGuardWall
{
public:
	static constexpr int kVersion = 1;
	double GetWidth() const { return m_dW[0] + m_dW[1] + m_dW[2] + m_dW[3] + m_dW[4]; }
	double GetHeight() const { return m_dH[0] + m_dH[1] + m_dH[2]; }
	void Serialize(CArchive& ar);

	double m_dD1 = 0.0;
	double m_dW[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
	double m_dH[3] = {0.0, 0.0, 0.0};
	// Ours: the wall stands on its node (a node of a barrier type), and its
	// two flags (placed on the outer edge, first node).
	BOOL m_bUse = FALSE;
	long m_nFlag[2] = {0, 0};
};

// One support line.
class CJijumData
{
public:
	static constexpr int kVersion = 1;
	static constexpr int kRow = 40;
	static constexpr long kMaxBearings = 40;

	BOOL IsTypeJijumBeamBreakTwo() const { return m_nTypeJijum == 0; }
	BOOL IsTypeJijumBeamBreakOne() const { return m_nTypeJijum == 1; }
	BOOL IsTypeJijumBeamSingleStt() const { return m_nTypeJijum == 2; }
	BOOL IsTypeJijumBeamSingleEnd() const { return m_nTypeJijum == 3; }
	BOOL IsTypeJijumSlabBreakTwo() const { return m_nTypeJijum == 5; }
	BOOL IsAbut() const { return m_nKind == 0; }
	BOOL IsPier() const { return m_nKind == 1; }
	CDPoint GetAng() const;
	// Element i of the list; the first (i = 0) is returned negated.
	double GetLenUgan(long i) const { return Signed(m_dLenUgan, i); }
	double GetLenSlabToGirder(long i) const { return Signed(m_dLenSlabToGirder, i); }
	double GetLenGirderToShoe(long i) const { return Signed(m_dLenGirderToShoe, i); }
	double GetWidBlockOut(long i) const { return Signed(m_dWidBlockOut, i); }
	double GetHeightBlockOut(long i) const { return m_dHeightBlockOut[i]; }
	BOOL IsOffsetGirderShoeLine(long i) const { return m_bOffsetGirderShoeLine[i]; }
	long GetQtyGirder(long nSide) const { return m_nQtyGirder[nSide]; }
	long GetNumLine(long nSide, long i) const { return m_nNumLine[nSide][i]; }
	double GetDisGirderFrLine(long nSide, long i) const { return m_dDisGirderFrLine[nSide][i]; }
	double GetDisSlabFrLine(long i, int bFirst) const { return bFirst ? m_dDisSlabFrLine[0][i] : m_dDisSlabFrLine[1][i]; }
	double GetDisExtLine(int bFirst) const { return bFirst ? m_dDisExtLine[0] : m_dDisExtLine[1]; }
	// Bearing i of a side (0 or 1), null outside.
	CBearingData* GetBearing(long nSide, long i);
	long GetQtyBearing(long nSide) const { return static_cast<long>(m_arrBearing[nSide].size()); }
	void SetQtyBearing(long nSide, long n);
	void Serialize(CArchive& ar);

	long m_nTypeJijum = 4;  // support type code
	long m_nKind = 0;       // 0 abutment, 1 pier
	double m_dAngle = 90.0;
	double m_dLenUgan[2] = {0.0, 0.0};
	double m_dLenSlabToGirder[2] = {0.0, 0.0};
	double m_dLenGirderToShoe[2] = {0.0, 0.0};
	BOOL m_bOffsetGirderShoeLine[2] = {FALSE, FALSE};
	double m_dWidBlockOut[2] = {0.0, 0.0};
	double m_dHeightBlockOut[2] = {0.0, 0.0};
	long m_nQtyGirder[2] = {0, 0};
	long m_nNumLine[2][kRow] = {};
	double m_dDisGirderFrLine[2][kRow] = {};
	std::vector<double> m_dDisSlabFrLine[2] = {std::vector<double>(2, 0.0), std::vector<double>(2, 0.0)};
	double m_dDisExtLine[2] = {0.0, 0.0};
	// Ours: the name, station, span length to the next support, the girder
	// types of both sides, the bearing-orientation flag and the bearings.
	CString m_strName;
	double m_dStation = 0.0;
	double m_dLenShoeToShoe = 0.0;
	long m_nTypeGirder[2] = {0, 0};
	long m_nShoeDirType = 0;
	std::vector<CBearingData> m_arrBearing[2];
	std::vector<CDPoint> m_xyBearing[2];

private:
	static double Signed(const double* p, long i) { return i == 0 ? -p[0] : p[i]; }
};

// A beam section at one end of a beam.
class CBeamSection
{
public:
	static constexpr int kVersion = 1;
	void SetDataDefault(int nEnd);
	void Serialize(CArchive& ar);
	double m_dHeight = 0.0;
	double m_dWidthUpper = 0.0;
	double m_dValue = 0.0;
	double m_dThick = 0.0;
	int m_nEnd = 0;
};

class CBeamData
{
public:
	static constexpr int kVersion = 1;
	double GetLenBeamShoeToShoe() const { return m_dLenBeam - (m_dLenToShoe[0] + m_dLenToShoe[1]); }
	void SetDataDefault();
	void Serialize(CArchive& ar);
	double m_dLenToShoe[2] = {0.0, 0.0};
	double m_dLenBeam = 0.0;
	CBeamSection m_Section[2];
};

class CSpanData
{
public:
	static constexpr int kVersion = 1;
	static constexpr long kMaxBeams = 40;
	CBeamData* GetBeamData(long i) { return i >= 0 && i < static_cast<long>(m_arrBeam.size()) ? &m_arrBeam[i] : nullptr; }
	long GetSizeBeam() const { return static_cast<long>(m_arrBeam.size()); }
	void Serialize(CArchive& ar);
	std::vector<CBeamData> m_arrBeam;
	long m_nKindSection = 0;
};

class CSegData
{
public:
	static constexpr int kVersion = 1;
	long GetSizeSpan() const { return static_cast<long>(m_arrSpan.size()); }
	CSpanData* GetSpan(long i) { return i >= 0 && i < GetSizeSpan() ? &m_arrSpan[i] : nullptr; }
	void Serialize(CArchive& ar);
	long m_nBri = 0;
	long m_nJijumStt = 0;
	long m_nJijumEnd = 0;
	CString m_strName;
	long m_nTypeGirder = 0;
	std::vector<CSpanData> m_arrSpan;
};

// The cross section: nodes with their widths, levels, slopes and types.
class CHDanData
{
public:
	static constexpr int kVersion = 1;
	static constexpr long kMaxNodes = 30;
	void Serialize(CArchive& ar);
	long m_nQtyHDan = 0;
	long m_nQtyRail = 0;
	double m_dHeightDosangUnderTie = 0.0;
	long m_nLevelFrRoadCenterToEdge = 0;
	double m_dThickPavement = 0.0;
	double m_dThickSlabStd = 0.0;
	double m_dDistThickSlabStd = 0.0;
	long m_nApplyLineSlope = 0;
	double m_dLengthHDan[kMaxNodes] = {};
	long m_nLevelHDan[kMaxNodes] = {};
	double m_dSlopeHDan[kMaxNodes] = {};
	long m_nTypeHDan[kMaxNodes] = {};
	CGuardWall m_GuardWall[kMaxNodes];
};

class CPontavoData
{
public:
	static constexpr int kVersion = 1;
	static constexpr long kMaxJigan = 40;

	long GetQtyJigan() const { return m_nQtyJigan; }
	long GetQtyJijum() const { return m_nQtyJigan + 1; }
	long GetNumBaseJijum() const { return m_nNumBaseJijum; }
	CLineInfo* GetLineByNumber(long n) const;
	CLineInfo* GetLineBase() const { return GetLineByNumber(m_nNumBaseLine); }
	CJijumData* GetJijum(long i) { return i >= 0 && i < static_cast<long>(m_arrJijum.size()) ? &m_arrJijum[i] : nullptr; }
	CSegData* GetSegData(long i) { return i >= 0 && i < static_cast<long>(m_arrSeg.size()) ? &m_arrSeg[i] : nullptr; }
	// The wall on node i, null outside the nodes.
	CGuardWall* GetGuardWallByHDan(long i)
	{
		return i >= 0 && i < m_HDan.m_nQtyHDan ? &m_HDan.m_GuardWall[i] : nullptr;
	}
	// Everything but the alignment set, which the archive holder writes.
	void Serialize(CArchive& ar);

	CLineInfoApp* m_pLineInfoApp = nullptr;
	long m_nQtyJigan = 0;
	long m_nNumBaseJijum = 0;
	long m_nNumBaseLine = 0;
	double m_dStaBridge = 0.0;
	double m_dLenBridge = 0.0;
	long m_nTypeUpDown = 0;
	std::vector<CJijumData> m_arrJijum;
	std::vector<CSegData> m_arrSeg;
	CHDanData m_HDan;
};
