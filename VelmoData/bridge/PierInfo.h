#pragma once
// The substructure at one support line: an abutment or a pier with the
// dimensions of the substructure input grids (mm).  Dimensions 1 to 22 are
// the abutment's (index 0 to 21), 23 to 37 the pier's (index 22 to 36).

#include <mfc/Afx.h>

class CPierInfo
{
public:
	static constexpr int kDimCount = 37;
	// Indices of the dimensions the queries read.
	enum
	{
		ABUT_T4 = 3,
		ABUT_H4 = 7,
		ABUT_WL = 20,
		PIER_D2_P = 27,
		PIER_D2_N = 28,
		PIER_W = 29,
		PIER_H3 = 34,
		PIER_X = 36,
	};

	explicit CPierInfo(const CPierInfo* pSrc = NULL);
	CPierInfo(const CPierInfo& src);
	virtual ~CPierInfo();

	void SetAbut(BOOL bAbut);
	BOOL IsAbut() const { return (m_nFlag & 0x1) != 0; }
	double GetHorWidth() const;
	double GetWidth() const;
	double GetHeight() const;
	long GetNumberPier() const { return m_nNumberPier; }
	void SetNumberPier(long n) { m_nNumberPier = n; }
	long GetFlag() const { return m_nFlag; }
	void SetFlag(long n) { m_nFlag = n; }

	// Not virtual: the bridge calls it for each support line.
	void Serialize(CArchive& ar);

	double m_dDim[kDimCount];

	// The bridge copies its support records (used by its assignment).
	CPierInfo& operator=(const CPierInfo& src) = default;

private:
	long m_nFlag;
	long m_nNumberPier;
};
