#pragma once
// Default tables of fabrication length allowances: plates with
// longitudinal (J) and transverse (H) ribs, webs with vertical and
// horizontal stiffeners, J-rib cuts, and a block of scalar defaults.  Rows
// by plate thickness 10, 12, 14 ... mm, columns by width 300, 350 ... mm.
// The lookups by value do not check their cell: callers keep to the
// tables' ranges.

#include "common/math/DoubleMatrix.h"

#include <cstdint>

class CPlatePieceData : public CObject
{
public:
	enum { kScalarCount = 40 };

	CPlatePieceData();
	~CPlatePieceData() override;

	void SetDefaultLByJRibWidth();
	void SetDefaultLByHRibNum();
	void SetDefaultHByJRibNum();
	void SetDefaultWebWidth();
	void SetDefaultWebByVStiff();
	void SetDefaultJRibCut();

	double GetLByJRibWidth(double t, double w) const;
	void SetLByJRibWidth(double t, double w, double v);
	double GetLByHRibNum(double n) const;
	void SetLByHRibNum(double n, double v);
	double GetHByJRibNum(double n) const;
	void SetHByJRibNum(double n, double v);
	double GetWebLByThick(double t) const;
	void SetWebLByThick(double t, double v);
	double GetWebByVStiff(double t, int bHStiff) const;
	void SetWebByVStiff(double t, int bHStiff, double v);
	double GetJRibCut(long t, long w) const;
	void SetJRibCut(long t, long w, double v);

	double GetLMatByJRibWidth(int r, int c) const { return m_matLByJRibWidth(r, c); }
	void SetLMatByJRibWidth(int r, int c, double v) { m_matLByJRibWidth(r, c) = v; }
	double GetLMatByHRibNum(int r, int c) const { return m_matLByHRibNum(r, c); }
	void SetLMatByHRibNum(int r, int c, double v) { m_matLByHRibNum(r, c) = v; }
	double GetHMatByJRibNum(int r, int c) const { return m_matHByJRibNum(r, c); }
	void SetHMatByByJRibNum(int r, int c, double v) { m_matHByJRibNum(r, c) = v; }
	double GetWebMatByThick(int r, int c) const { return m_matWebLByThick(r, c); }
	void SetWebMatByThick(int r, int c, double v) { m_matWebLByThick(r, c) = v; }
	double GetWebMatByVStiff(int r, int c) const { return m_matWebByVStiff(r, c); }
	void SetWebMatByVStiff(int r, int c, double v) { m_matWebByVStiff(r, c) = v; }
	double GetJRibCutMat(int r, int c) const { return m_matJRibCut(r, c); }
	void SetJRibCutMat(int r, int c, double v) { m_matJRibCut(r, c) = v; }

	// Corner kind of a scallop type: 0 scallop, 1 and 2 chamfer, else line.
	static int64_t GetPTypeByScallop(long nType);

	// int32 0, scalars 0-25, scalars 38 and 39, then the six tables.
	void Serialize(CArchive& ar) override;

	double m_dScalar[kScalarCount];
	CDoubleMatrix m_matLByJRibWidth;
	CDoubleMatrix m_matLByHRibNum;
	CDoubleMatrix m_matHByJRibNum;
	CDoubleMatrix m_matWebLByThick;
	CDoubleMatrix m_matWebByVStiff;
	CDoubleMatrix m_matJRibCut;
};
