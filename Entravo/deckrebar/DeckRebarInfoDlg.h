#pragma once
// Step 30056 "VelmoDeck 배근정보": the bar sizes and spacings of the slab's
// main and distribution bars for the left cantilever, the right cantilever
// and the slab centre, in the top and bottom faces, with the distribution
// bars over intermediate supports and, on a skewed deck, the skew bars.  The
// values start from the slab design's results (the calculation data) and can
// be written back into them for the report.  One grid, every body cell bound
// to a field of the deck data; the preview is a picture explaining the
// focused cell.  The step regenerates no bars.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <mfcwnd/Controls.h>

#include <vector>

class CRimvoData;
class CDararIzidurApp;
class CCalcData;
class CGlobarOption;
struct _FLOOR_DESIGN;

class CDeckRebarInfoDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12123 };
	static constexpr UINT IDC_BUTTON_SAME_LRC = 14315;
	static constexpr UINT IDC_BUTTON_APPLY_CALC = 14321;
	static constexpr int kCols = 10;
	static constexpr int kRowsPlain = 17;
	static constexpr int kRowSkew = 17;  // the skew bars' row, skewed decks only
	static constexpr int kRowJijumFirst = 14;
	static constexpr int kRowJijumCen = 16;
	// The slab design's bar sizes by index: D13 to D35.
	static constexpr int kDesignBars = 8;
	static constexpr double kSabogangCTC = 100.0;

	explicit CDeckRebarInfoDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override { return TRUE; }
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	void SetGridData();
	// Draws the picture that explains the cell (nRow, nCol) into the view.
	void InsertDavaro(long nRow, long nCol);
	// The picture's name for that cell ("MainGenLeftCantUpper"); empty for
	// the skew row, which has no picture.
	CString GetPictureName(long nRow, long nCol) const;
	static CString GetPicturePath(const CString& szName);
	// Fills the deck's sizes and spacings from the slab design records.
	void ConvertFloorDataToRebarData();
	// Index of a bar size in the slab design's list; any size it does not
	// know counts as D13 (index 0).
	static long GetRebarIdx(double dDia);
	// Diameter of a slab design size index, 0 outside 0 to 7.
	static double GetDesignDia(long nIdx);
	// TRUE for a diameter of the slab design's list (13 to 35 mm).
	static BOOL IsDesignDia(double dDia);

	CGridCtrlMng& GetGrid() { return m_Grid; }

	// The two buttons (public for the frame's command routing and tests).
	void OnButtonApplySameLRC();
	void OnButtonApplyAtCalcData();

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	// A bound cell the step checks itself on saving: the grid manager reads
	// a diameter by dropping the first letter and any text as a number, so
	// the step reads these cells again and keeps the old value of a text
	// that is not a size or spacing.
	struct CheckedCell
	{
		int nRow;
		int nCol;
		double* pValue;
		BOOL bDia;
	};
	CRimvoData* Deck() const;
	CDararIzidurApp* Bridge() const;
	static const CGlobarOption* Option(const CCalcData* pCalc);
	BOOL IsBridgeReady() const;
	BOOL IsOneSpan() const;
	BOOL IsDesignFEM() const;
	BOOL IsSlabCenEmpirical() const;
	int GetRowCount() const;
	void AddSpacing(int nRow, int nCol, double* pValue);
	void AddDia(int nRow, int nCol, double* pValue);
	// One face from column nCol on: the spacing, then the two diameters.
	void AddFace(int nRow, int nCol, double* pCTC, double* pDia1, double* pDia2);
	void AddBodyRow(int nRow, double* pCTCUp, double* pDiaUp1, double* pDiaUp2, double* pCTCLo, double* pDiaLo1,
	                double* pDiaLo2);
	// Grid text of a left-cantilever cell given to all three positions.
	void CopyCTCToAll(int nRow, int nCol, double* pTarget) const;
	void CopyDiaToAll(int nRow, int nCol, double* pTarget) const;
	// One record into the deck's position p: FALSE when a size index lies
	// outside the list (that diameter keeps the deck's value).
	BOOL ConvertRecord(const _FLOOR_DESIGN& rec, long p, BOOL bFEM, BOOL bEmpirical);

	CGridCtrlMng m_Grid;
	CButton m_btnSameLRC;
	CButton m_btnApplyCalc;
	std::vector<CheckedCell> m_arrChecked;
};
