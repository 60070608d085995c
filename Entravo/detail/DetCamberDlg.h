#pragma once
// Step 30025 "솟음량 상세": the camber table of one girder at a time (length
// from the previous node, station and the camber components at each camber
// node), the unit and length base of the table, the take-over of the dead
// load deflections of the frame analysis, and the camber diagram preview.
// The frame-analysis result step reaches the take-over through
// IsSameCamberAsFemResult, SetCamberByFemResult and ResetCamberValues,
// which need no window.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>

class CDararIzidurApp;
class CPlateGirderApp;

class CDetCamberDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12063 };
	enum : UINT
	{
		IDC_EDIT_LINEOFFSET = 13960,
		IDC_RADIO_CM = 13571,
		IDC_RADIO_MM = 13570,
		IDC_RADIO_GIRDERLENGTH = 13595,
		IDC_RADIO_LINEOFFSET = 13646,
		IDC_BUTTON_FEMRESULT = 14304,
		IDC_BUTTON_AUTOSYMMETRY = 14310,
		IDC_BUTTON_RESETALL = 14316,
		IDC_BUTTON_RESETSTATION = 14273,
		IDC_BUTTON_SAMEALL = 14320,
		IDC_BUTTON_SWAPSYMMETRY = 14284,
		IDC_BUTTON_COMPLETE = 14269
	};

	explicit CDetCamberDlg(CWnd* pParent = nullptr);
	~CDetCamberDlg() override;

	void SetDataSave() override;
	void SetDataInit() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void SetDlgTitle() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnButtonNext() override;
	void OnButtonPrev() override;

	// ---- the take-over of the frame analysis (no window needed) ----------------
	BOOL IsSameCamberAsFemResult();
	void SetCamberByFemResult();
	void ResetCamberValues();

	// ---- commands -----------------------------------------------------------------
	void OnButtonResetAll();
	void OnButtonSwapSymmetry() {}
	void OnButtonSameAll();
	void OnButtonAutoSymmetry();
	void OnRadioCm();
	void OnRadioMm();
	void OnLengthBaseChanged();
	void OnButtonComplete();
	void OnButtonFemResult();
	void OnButtonResetStation();
	void OnColumnInserted(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnDeleting(NMHDR* pNotifyStruct, LRESULT* result);
	void OnColumnDeleted(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellsDropped(NMHDR* pNotifyStruct, LRESULT* result);

	// ---- internal operations, open for the tests -----------------------------------
	void SetGridTitle();
	void ResetStationByCrossBeam(long nG);
	double ConvertCamberUnit(double dValue, BOOL bStore) const;
	void RecalcLengthRow(long nLengthBase, double dOffset);
	void SetLengthByStation(long nRow, long nCol, double dSta);

	CGridCtrl& GetGrid() { return m_Grid; }
	long GetGirder() const { return m_nGirder; }
	void SetGirder(long n) { m_nGirder = n; }
	long GetLastRow() const { return m_nLastRow; }
	int GetUnit() const { return m_nUnit; }
	int GetLengthBase() const { return m_nLengthBase; }
	const CString& GetMarkedText() const { return m_sMarked; }

	static constexpr COLORREF kEditableCell = RGB(225, 250, 250);
	static constexpr COLORREF kReadOnlyCell = RGB(255, 242, 200);

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	CDararIzidurApp* Bridge() const;
	CPlateGirderApp* Girder(long g) const;
	long QtyGirder() const;
	long BridgeKind() const;
	// The label of column 0 in a row.
	CString RowLabel(long nRow) const;
	void ShowGirder(long nG);
	// The offset text of the flat edit as a number.
	double OffsetText() const;
	// The deflection a result gives at a joint (mm, camber sign); FALSE when
	// the joint has no result for that case.
	BOOL ResultCamber(long nModel, long nCase, long nJoint, double& dCamber) const;
	// The length base and line offset of the controls into the bridge;
	// FALSE, nothing read, without a bridge.
	BOOL StoreOptions();
	// The table built again from the model and the preview redrawn.
	void RefillGrid();
	// The unit switched to nUnit (0 cm, 1 mm) when the other one is shown.
	void SwitchUnit(int nUnit);
	// Calls visit(camber, node Bx, frame joint) for the camber nodes of each
	// girder in turn; visit returns FALSE to leave the girder.  FALSE, the
	// girders after it left alone, at a girder whose nodes are not at its
	// cross beams.
	template <class Visit>
	BOOL VisitFemNodes(Visit visit) const;

	CGridCtrl m_Grid;
	CFlatEdit m_editLineOffset;
	int m_nUnit = 0;
	int m_nLengthBase = 1;
	long m_nGirder = 0;
	long m_nLastRow = 11;
	CString m_sMarked;
};
