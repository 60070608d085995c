#pragma once
// Concrete and rebar base data: the base of the deck data.  The deck data
// builds it with the argument 1, which is also what default construction
// passes.
//
// Archive (our own form): int version (0), then the construction argument.
// The bar tables are fixed and not stored; SetDataDefaultRebarInfo sets them
// up again after a load.

#include <mfc/Afx.h>

class CBasicConcInfo : public CObject
{
public:
	enum { kDefaultInit = 1 };

	CBasicConcInfo();
	explicit CBasicConcInfo(int nInit);
	~CBasicConcInfo() override;

	// The argument the object was built with.
	int GetInitArgument() const { return m_nInit; }

	void Serialize(CArchive& ar) override;

	// Basic bar table, rows D10, D13, D16, D19, D22, D25, D29, D32, D35,
	// D38, D41, D51; columns 0 unit mass (kg/m), 1 nominal diameter (mm),
	// 2 nominal area (mm²), 3 nominal perimeter (mm).  0 for another
	// diameter or column.
	double GetValueBasic(long nDia, long nCol) const;
	// nType 0: the unit mass (kg/m) of the bar; 0 for an unknown bar.
	double GetRebarInfo(double dDia, long nType) const;

	// Lap and development lengths (mm) of a bar of diameter dDia (mm) with
	// F = dFy and C = dFck in kgf/cm².  Development (GetValueSettle, by
	// nType): 0 tension basic L = 0.152·d·F/√C; 1 tension ordinary and 2
	// tension top bars max(γ·α·L, 300) with γ 1.0 from 22 mm and 0.8 below,
	// α 1.3 for type 2 only; 3 compression basic M = max(0.004·d·F,
	// 0.08·d·F/√C); 4 compression with spiral 0.75·M.  Lap (GetValueJoint,
	// by nType): 0 tension class A = development 1, 1 class B = 1.3 ×
	// development 1, 2 and 3 the same with development 2 (top bars); 4
	// compression H, 5 with closed ties 0.83·H, 6 spiral 0.75·H, where H =
	// 0.0072·F·d for F up to 4000 and (0.013·F − 24)·d above, at least
	// 300.  Every formula is rounded to 1 mm, the result up to 10 mm.
	// Cover and spacing (cm) and the last two arguments are accepted and
	// not used.  An unknown diameter, a type outside the lists or a
	// strength of 0 or less gives 0.
	virtual double GetValueJoint(double dFck, double dFy, double dDia, long nType, double dCover, double dCTC,
	                             long nOption1, long nOption2);
	double GetValueSettle(double dFck, double dFy, double dDia, long nType, double dCover, double dCTC, long nOption1,
	                      long nOption2);
	// Bar tables back to the library's values (they hold nothing a user
	// edits, so a load leaves nothing to restore).
	void SetDataDefaultRebarInfo() {}

private:
	int m_nInit;
};
