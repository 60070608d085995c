#pragma once
// Bridge class live-load table: for each bridge class the standard truck
// load (DB: W, total weight, front and rear wheel loads, N) and the lane
// load (DL: uniform load N/mm, concentrated loads for moment and shear, N).

#include <mfc/Afx.h>

class CSteelGradeData : public CObject {
 public:
	static constexpr int kColumns = 8;
	CSteelGradeData();
	~CSteelGradeData() override;
	void Serialize(CArchive& ar) override;

	CString m_sGrade;
	double m_dValue[kColumns];  // columns 1 to 7 at their column number; [0] unused
};

#define VELMO_GRADE_COLUMN(stem, col)                                             \
	double Get##stem(long nIndex) const { return GetRow(nIndex)->m_dValue[col]; } \
	void Set##stem(long nIndex, double d) { GetRow(nIndex)->m_dValue[col] = d; }

class CSteelGrade {
 public:
	CSteelGrade();
	virtual ~CSteelGrade();
	CSteelGrade(const CSteelGrade&) = delete;
	CSteelGrade& operator=(const CSteelGrade&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_GradeArr.GetSize()); }
	long GetIndex(CString sGrade) const;
	CString GetStringData(long nIndex, long id) const;

	CSteelGradeData* GetRow(long nIndex) const { return static_cast<CSteelGradeData*>(m_GradeArr.GetAt(nIndex)); }
	CSteelGradeData* GetBaseGrade(long nIndex) const { return GetRow(nIndex); }
	CString GetGrade(long nIndex) const { return GetRow(nIndex)->m_sGrade; }
	void SetGrade(long nIndex, CString s) { GetRow(nIndex)->m_sGrade = s; }
	VELMO_GRADE_COLUMN(DB, 1)
	VELMO_GRADE_COLUMN(DBPt, 2)
	VELMO_GRADE_COLUMN(DBPf, 3)
	VELMO_GRADE_COLUMN(DBPr, 4)
	VELMO_GRADE_COLUMN(DL, 5)
	VELMO_GRADE_COLUMN(DLPm, 6)
	VELMO_GRADE_COLUMN(DLPs, 7)

 private:
	CObArray m_GradeArr;
};

#undef VELMO_GRADE_COLUMN
