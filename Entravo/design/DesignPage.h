#pragma once
// "기본조건" (page 12103): the basic design conditions of the project in one
// grid of 34 rows: the kind, grade and analysis method of the bridge, the
// girder-height reference, minimum plate thicknesses, weld and bolt rules,
// numbering and units, the seismic grade and zone and a few switches.
// Most values live in the global options; the grade, the analysis method
// and the fast alignment search in the bridge.  Saving also sets the deck
// concrete strength and the grade's live loads in the calculation data.

#include "Entravo/bridge/GirderHeightBaseDlg.h"
#include "Entravo/bridge/SeismicGradeDlg.h"
#include "Entravo/bridge/SeismicZoneDlg.h"
#include "Entravo/design/DesignGridPageBase.h"

class CDesignPage : public CDesignGridPageBase
{
public:
	enum { IDD = 12103 };
	static constexpr int kRows = 35;
	// Rows of the grid (column 1 holds the values).
	enum Row : int
	{
		kRowCondition = 1,
		kRowGrade = 2,
		kRowAnalysis = 3,
		kRowHeightBase = 4,
		kRowMinUpper = 5,
		kRowMinLower = 6,
		kRowMinWeb = 7,
		kRowDeflection = 8,
		kRowCarLoad = 9,
		kRowSpliceLength = 10,
		kRowGirderNumber = 11,
		kRowSpliceNumber = 12,
		kRowUnit = 13,
		kRowSlopeDigits = 14,
		kRowFilletRule = 15,
		kRowFilletLength = 16,
		kRowNoGroove = 17,
		kRowXGroove = 18,
		kRowZigzag = 19,
		kRowBoltByun = 20,
		kRowBoltCross = 21,
		kRowSlopeUp = 22,
		kRowSlopeDown = 23,
		kRowSlopeRound = 24,
		kRowBracket = 25,
		kRowHStiffBracket = 26,
		kRowHBracingDir = 27,
		kRowDeckMethod = 28,
		kRowSeismicGrade = 29,
		kRowSeismicZone = 30,
		kRowFastSearch = 31,
		kRowBeamAtCenter = 32,
		kRowCrackEnv = 33,
		kRowTUGap = 34
	};
	static const char* const kGradeTexts[3];

	CDesignPage(CDataManage* pData, CWnd* pDialog);

	void SetGridTitle();
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	// Why a typed value of a number row cannot be taken (no number, or out
	// of the row's range); empty when it can.
	static CString RefusedValueMessage(int nRow, const CString& sTyped);
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	static CString GetBoltArrage(long nIndex);
	static long GetBoltArrage(CString sText);
	static CString GetStrBridgeGrade(CString sGrade);
	void SetBridgeGrade(CString sText);
	static CString GetStrBridgeAnalysis(long nFlag);
	void SetBridgeAnalysis(CString sText);

	CGirderHeightBaseDlg& GetHeightDlg() { return m_dlgHeightBase; }
	CSeismicGradeDlg& GetSeismicGradeDlg() { return m_dlgSeismicGrade; }
	CSeismicZoneDlg& GetSeismicZoneDlg() { return m_dlgSeismicZone; }

protected:
	void FillDropDown(int nRow, int nCol) override;

private:
	CGirderHeightBaseDlg m_dlgHeightBase;
	CSeismicGradeDlg m_dlgSeismicGrade;
	CSeismicZoneDlg m_dlgSeismicZone;
};
