#pragma once
// One member of the horizontal (lateral) bracing in the plane of the lower
// flanges, between a girder and the next: the lateral truss carries half
// the wind or earthquake line load, and the member force follows from the
// influence line of the panel shear of its span.  Made on the caller's stack
// with the girder index and the member's index in that girder's list of
// bracings; everything is computed in the constructor.  Lengths mm, areas
// mm², stresses N/mm²; member forces and the connection force in kN.
//
// Without that member (no horizontal bracing on the bridge, an index past
// the list, a girder index out of range) the wind and earthquake values are
// still computed, with the height D at girder 0's first cross-member Bx (its
// first Bx when it has none), and every member result stays 0.  So it is
// for a bracing of the last girder: with no girder to its right there is no
// member to brace to (m_bMember stays FALSE) and nothing is checked.

#include <mfc/Afx.h>

class CBracingJewon;
class CPlateBasicIndex;
class CPlateGirderApp;
class CVelmoCalcStd;

class CDesignHorBracing
{
public:
	CDesignHorBracing(CVelmoCalcStd* pCalcStd, long nGirder, long nBracing);
	virtual ~CDesignHorBracing();
	CDesignHorBracing(const CDesignHorBracing&) = delete;
	CDesignHorBracing& operator=(const CDesignHorBracing&) = delete;

	void SetHorBracing();

	// Areas of the panel-shear influence line of a span Lj for a panel from
	// x1 to x2 (from the span's first support): ordinates y1 = −x1/Lj·1000,
	// y2 = (Lj − x2)/Lj·1000, zero at x0; positive (Lj − x0)·y2/2, negative
	// x0·y1/2.
	static void PanelShearAreas(double Lj, double x1, double x2, double& dPlus, double& dMinus);
	// The 75 % rule in kN: 0.75·fca'·A/1000 when that exceeds Nmax, else Nmax.
	static double ConnectionForceKN(double dFcaGusset, double dArea, double dNmax);
	// How far along the girders a member of arrangement nType reaches in a
	// panel dPanel long: half the panel for a V or an inverted V (the member
	// meets the other girder at the panel's middle), the whole panel for a
	// single diagonal or a diagonal of an X.  θ = atan(that / a) and ℓ =
	// that / sin θ.
	static double MemberSpanAlong(long nType, double dPanel);
	// Whether a bracing at pBx of pGir has a member: a panel to the next
	// cross-member Bx, an arrangement other than none and a girder to its
	// right at a distance above 0.
	static bool IsMemberPanel(CPlateGirderApp* pGir, CPlateBasicIndex* pBx);

	long m_nGirder;
	long m_nBracing;
	double m_dWindLoad;    // Ww, kN/m
	double m_dWindForce;   // Hw
	double m_dQuakeLoad;   // We
	double m_dQuakeForce;  // He
	double m_dPanelLength;
	double m_dAreaPlus;
	double m_dAreaMinus;
	double m_dTheta;
	double m_dMemberLength;
	double m_dNwPlus;
	double m_dNwMinus;
	double m_dNe;
	CString m_strMaterial;
	CString m_strSection;
	double m_dSlender;
	double m_dFca;
	double m_dFcaGusset;
	double m_dFa;
	double m_dAn;
	double m_dFt;
	double m_dFc;
	double m_dForce;  // kN
	CString m_strBolt;
	double m_dBoltDia;
	double m_dBoltAllow;  // N
	double m_dBoltNeed;
	double m_dBoltUsed;
	long m_nFixed;
	BOOL m_bMember;  // the bracing has a member (the results below it are its own)
	// The member has a rolled section (CBracing::HasSection).  Without one
	// the panel's loads and member forces are still computed, the section
	// text is "단면 없음" and every value that rests on the section (ℓ/γmin,
	// fca, fca', fa, An, ft, fc, the connection force and the bolts it
	// needs) stays 0: the readers report the member as missing its section
	// and failing, never its stresses of 0 as passing.
	BOOL m_bSection;
	CBracingJewon* m_pJewon;
	CVelmoCalcStd* m_pCalcStd;

private:
	void SetWindAndQuake(CPlateBasicIndex* pBxD);
	CString BoltGrade(CPlateBasicIndex* pBx) const;
};
