#include "VelmoData/girder/PlateAllowanceData.h"

#include "VelmoData/girder/PlateOutlinePoint.h"

#include <algorithm>
#include <cstddef>

namespace
{
const double kScalarDefaults[CPlatePieceData::kScalarCount] = {
	0.15, 0.5, 5.0, 0, -2.0, 0, 0.6, 18.0,            // 0-7
	-5.0, -3.0, -3.0, -2.0, -2.0, -2.0,              // 8-13
	18.0, 0.6, -1.0, -2.0, 0, 0, 18.0, 0.6, -1.0, -2.0, 0, 0, // 14-25
	18.0, 0.6, -1.0, -2.0, 0, 0, 18.0, 0.6, -1.0, -2.0, 0, 0, // 26-37
	60.0, 2.0};

// Length allowance of J-rib plates, rows t = 10 ... 38, columns w = 300 ... 1150.
const double kLByJRibWidth[15][18] = {
	{0.43, 0.41, 0.39, 0.37, 0.34, 0.32, 0.30, 0.28, 0.26, 0.24, 0.21, 0.19, 0.17, 0.15, 0, 0, 0, 0},
	{0.41, 0.39, 0.36, 0.34, 0.32, 0.29, 0.27, 0.25, 0.22, 0.20, 0.18, 0.16, 0.13, 0, 0, 0.08, 0.05, 0.03},
	{0.39, 0.36, 0.34, 0.32, 0.29, 0.27, 0.25, 0.23, 0.20, 0.18, 0.16, 0.13, 0.11, 0, 0, 0, 0, 0},
	{0.37, 0.34, 0.32, 0.30, 0.27, 0.25, 0.23, 0.20, 0.18, 0.16, 0.14, 0.11, 0.09, 0, 0, 0, 0, 0},
	{0.34, 0.32, 0.30, 0.27, 0.25, 0.23, 0.21, 0.18, 0.16, 0.14, 0.12, 0.09, 0.07, 0, 0, 0, 0, 0},
	{0.32, 0.30, 0.28, 0.25, 0.23, 0.18, 0.16, 0.14, 0.12, 0.09, 0.07, 0.05, 0, 0, 0, 0, 0, 0},
	{0.30, 0.28, 0.25, 0.23, 0.21, 0.19, 0.16, 0.14, 0.12, 0.09, 0.07, 0.05, 0.02, 0, 0, 0, 0, 0},
	{0.28, 0.26, 0.23, 0.21, 0.19, 0.16, 0.14, 0.12, 0.09, 0.07, 0.05, 0.03, 0, 0, 0, 0, 0, 0},
	{0.26, 0.23, 0.21, 0.19, 0.17, 0.14, 0.12, 0.10, 0.07, 0.05, 0.03, 0, 0, 0, 0, 0, 0, 0},
	{0.24, 0.21, 0.19, 0.17, 0.14, 0.12, 0.10, 0.07, 0.05, 0.03, 0.01, 0, 0, 0, 0, 0, 0, 0},
	{0.21, 0.19, 0.17, 0.15, 0.12, 0.10, 0.08, 0.05, 0.03, 0.01, 0, 0, 0, 0, 0, 0, 0, 0},
	{0.19, 0.17, 0.15, 0.12, 0.10, 0.08, 0.05, 0.03, 0.01, 0, 0, 0, 0, 0, 0, 0, 0, 0},
	{0}, {0}, {0}};

const double kLByHRibNum[] = {0.16, 0.15, 0.14, 0.13, 0.12, 0.12, 0.11, 0.10, 0.09, 0.08, 0.07, 0.06};
const double kHByJRibNum[] = {0.44, 0.39, 0.34, 0.30, 0.25, 0.20, 0.15, 0.10};
const double kWebLByThick[] = {0.35, 0.31, 0.27, 0.23, 0.19, 0.15};
const double kWebByVStiff[][2] = {{0.15, 0.48}, {0.14, 0.42}, {0.12, 0.37}, {0.11, 0.31}, {0.09, 0.26}, {0.08, 0.20}};
const double kJRibCut[5][7] = {{0.7, 0, 0, 0, 0, 0, 0},
                               {0.6, 0.5, 0.45, 0.35, 0.3, 0, 0},
                               {0, 0, 0.4, 0, 0, 0, 0},
                               {0, 0, 0, 0.3, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0.25}};

int RowByThick(double t)
{
	return static_cast<int>((t - 10.0) * 0.5);
}
int ColByWidth(double w)
{
	return static_cast<int>((w - 300.0) * 0.02);
}
int RowByCount(double n)
{
	return static_cast<int>(n - 10.0) / 2;
}
int JRibCutRow(long w)
{
	return static_cast<int>(((w <= 150 ? w : w + 50) - 100) / 50);
}
int JRibCutCol(long t)
{
	return static_cast<int>((t - 10) / 2);
}
// A cell outside the table reads 0 and is never written.
double ReadCell(const CDoubleMatrix& m, int r, int c)
{
	return (r >= 0 && r < m.GetRows() && c >= 0 && c < m.GetCols()) ? m(r, c) : 0.0;
}
void WriteCell(CDoubleMatrix& m, int r, int c, double v)
{
	if (r >= 0 && r < m.GetRows() && c >= 0 && c < m.GetCols())
		m(r, c) = v;
}
// Resizes the table to nRows rows of the default table's width and copies
// the default rows in; the rows below them are 0.
template <std::size_t R, std::size_t C>
void LoadDefaults(CDoubleMatrix& m, int nRows, const double (&rows)[R][C])
{
	m.Resize(nRows, static_cast<int>(C), 0.0);
	for (std::size_t r = 0; r < R; ++r)
		for (std::size_t c = 0; c < C; ++c)
			m(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
}
// The same for a table of one column.
template <std::size_t R>
void LoadDefaults(CDoubleMatrix& m, int nRows, const double (&column)[R])
{
	m.Resize(nRows, 1, 0.0);
	for (std::size_t r = 0; r < R; ++r)
		m(static_cast<int>(r), 0) = column[r];
}
} // namespace

CPlatePieceData::CPlatePieceData()
{
	std::copy(std::begin(kScalarDefaults), std::end(kScalarDefaults), m_dScalar);
	SetDefaultLByJRibWidth();
	SetDefaultLByHRibNum();
	SetDefaultHByJRibNum();
	SetDefaultWebWidth();
	SetDefaultWebByVStiff();
	SetDefaultJRibCut();
}

CPlatePieceData::~CPlatePieceData() = default;

void CPlatePieceData::SetDefaultLByJRibWidth() { LoadDefaults(m_matLByJRibWidth, 15, kLByJRibWidth); }
void CPlatePieceData::SetDefaultLByHRibNum() { LoadDefaults(m_matLByHRibNum, 16, kLByHRibNum); }
void CPlatePieceData::SetDefaultHByJRibNum() { LoadDefaults(m_matHByJRibNum, 21, kHByJRibNum); }
void CPlatePieceData::SetDefaultWebWidth() { LoadDefaults(m_matWebLByThick, 21, kWebLByThick); }
void CPlatePieceData::SetDefaultWebByVStiff() { LoadDefaults(m_matWebByVStiff, 21, kWebByVStiff); }
void CPlatePieceData::SetDefaultJRibCut() { LoadDefaults(m_matJRibCut, 5, kJRibCut); }

double CPlatePieceData::GetLByJRibWidth(double t, double w) const { return ReadCell(m_matLByJRibWidth, RowByThick(t), ColByWidth(w)); }
void CPlatePieceData::SetLByJRibWidth(double t, double w, double v) { WriteCell(m_matLByJRibWidth, RowByThick(t), ColByWidth(w), v); }
double CPlatePieceData::GetLByHRibNum(double n) const { return ReadCell(m_matLByHRibNum, RowByCount(n), 0); }
void CPlatePieceData::SetLByHRibNum(double n, double v) { WriteCell(m_matLByHRibNum, RowByCount(n), 0, v); }
double CPlatePieceData::GetHByJRibNum(double n) const { return ReadCell(m_matHByJRibNum, RowByCount(n), 0); }
void CPlatePieceData::SetHByJRibNum(double n, double v) { WriteCell(m_matHByJRibNum, RowByCount(n), 0, v); }
double CPlatePieceData::GetWebLByThick(double t) const { return ReadCell(m_matWebLByThick, RowByThick(t), 0); }
void CPlatePieceData::SetWebLByThick(double t, double v) { WriteCell(m_matWebLByThick, RowByThick(t), 0, v); }
double CPlatePieceData::GetWebByVStiff(double t, int bHStiff) const { return ReadCell(m_matWebByVStiff, RowByThick(t), bHStiff ? 0 : 1); }
void CPlatePieceData::SetWebByVStiff(double t, int bHStiff, double v) { WriteCell(m_matWebByVStiff, RowByThick(t), bHStiff ? 0 : 1, v); }
double CPlatePieceData::GetJRibCut(long t, long w) const { return ReadCell(m_matJRibCut, JRibCutRow(w), JRibCutCol(t)); }
void CPlatePieceData::SetJRibCut(long t, long w, double v) { WriteCell(m_matJRibCut, JRibCutRow(w), JRibCutCol(t), v); }

int64_t CPlatePieceData::GetPTypeByScallop(long nType)
{
	switch (nType)
	{
	case 0:
		return P_TYPE_SCALLOP;
	case 1:
	case 2:
		return P_TYPE_CHAMFER;
	default:
		return P_TYPE_LINE;
	}
}

void CPlatePieceData::Serialize(CArchive& ar)
{
	// Scalars 26 to 37 are not stored and keep their defaults.
	if (ar.IsStoring())
	{
		ar << static_cast<int>(0);
		for (int i = 0; i <= 25; ++i)
			ar << m_dScalar[i];
		ar << m_dScalar[38] << m_dScalar[39];
	}
	else
	{
		int nVersion = 0;
		ar >> nVersion;
		for (int i = 0; i <= 25; ++i)
			ar >> m_dScalar[i];
		ar >> m_dScalar[38] >> m_dScalar[39];
	}
	m_matLByJRibWidth.Serialize(ar);
	m_matLByHRibNum.Serialize(ar);
	m_matHByJRibNum.Serialize(ar);
	m_matWebLByThick.Serialize(ar);
	m_matWebByVStiff.Serialize(ar);
	m_matJRibCut.Serialize(ar);
}
