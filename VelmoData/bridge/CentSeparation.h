#pragma once
// One concrete barrier of the deck cross section: a guard wall at the left
// or right edge, or a median.  Nine section dimensions (mm) named as the
// input grid's columns, its kind and side, its reinforcement record, and
// the split of the section into pieces for the dead-load calculation.

#include <DavaroGeo/DPoint.h>

#include <mfc/Afx.h>

#include <vector>

class CGuardFenceRebar;

class CCentSeparation : public CObject
{
public:
	static constexpr long kVersion = 2;
	static constexpr int kPieces = 7;
	// Unit weight (kN/m³) written into the piece texts until a caller gives
	// its own: reinforced concrete, 2.5 tf/m³ with the gravity factor 10.
	static constexpr double kUnitWeightConcrete = 25.0;

	// One piece of the section with a positive area.
	struct Piece
	{
		CString sText;
		double dArea;
		double dDist;
	};

	CCentSeparation();
	~CCentSeparation() override;
	CCentSeparation(const CCentSeparation&) = delete;
	// Dimensions, place, kind, type text and reinforcement; not the results.
	CCentSeparation& operator=(const CCentSeparation& src);

	void Serialize(CArchive& ar) override;
	// Barrier data written before the versioned form.
	void SerializeOld(CArchive& ar);

	// 0 left, 2 right, 1 centre.
	long GetPlace() const;
	double GetHeight() const { return m_H1 + m_H2 + m_H3; }
	double GetWidth() const { return m_W1 + m_W2 + m_W3 + m_W4 + m_W5; }
	void SetSeperationType(CString sType);
	CString GetSeperationType() const { return m_strType; }
	void GetXyGuardFence(CDPoint xy[9]) const;
	void SetDataDefault1(CCentSeparation* pTarget, long nIndex, BOOL bLeft);
	// Pieces, areas and texts; the texts carry dUnitWeight (kN/m³).
	void InitCalculate(double dUnitWeight);
	// Both recompute the pieces with the unit weight of the last
	// InitCalculate, so the texts keep the caller's unit.
	double GetArea();
	double GetDistCentroid();
	CGuardFenceRebar* GetRebar() const { return m_pRebar; }

	const std::vector<CDPoint>& GetLabelPoints() const { return m_xyLabel; }
	const std::vector<Piece>& GetPieces() const { return m_Pieces; }
	double GetPieceArea(int i) const { return m_dArea[i]; }

	CString m_strType;
	double m_D1, m_W1, m_W2, m_W3, m_W4, m_W5, m_H1, m_H2, m_H3;
	long m_nKind;
	long m_nPlace;

private:
	void AddPiece(int i, double dH, double dW, double dArea, double dDist, CDPoint xyLabel, BOOL bTriangle,
		double dUnitWeight);
	void SerializeDims(CArchive& ar);

	double m_dDistCentroid;
	double m_dUnitWeight;
	double m_dArea[kPieces];
	double m_dDist[kPieces];
	std::vector<CDPoint> m_xyLabel;
	std::vector<Piece> m_Pieces;
	CGuardFenceRebar* m_pRebar;
};
