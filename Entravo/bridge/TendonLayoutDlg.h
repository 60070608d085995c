#pragma once
// "강선 배치": the transverse prestressing tendon across the deck slab, its
// reference heights at the slab edges, its inflection points (distance L
// from the previous point, depth H below the slab top, radius R; the curve
// shape S follows from the neighbours) and the anchorage data.  Every value
// is the bridge's own (its tendon accessors); the popup writes into the
// bridge at once and returns nothing.  OK ("닫  기") rebuilds the tendon
// positions along the bridge and switches transverse prestressing on.

#include <Xtreme/ResizeDialog.h>
#include <XvGrid/GridCtrl.h>
#include <mfcwnd/Gdi.h>

class CGeneralBaseStd;
class CDararIzidurApp;
class CDavaro;
class CDavaroView;

class CTendonLayoutDlg : public CXTResizeDialog
{
public:
	enum { IDD = 12001 };

	CTendonLayoutDlg(CGeneralBaseStd* pStd, CDararIzidurApp* pBridge, CWnd* pParent = nullptr);
	~CTendonLayoutDlg() override;

	// Writes the default layout into the bridge; works without a window.
	void SetDataDefault();
	// Transverse prestressing switched off: the reference heights, the
	// tensioning-end and anchorage lengths, the point count and the model's
	// fixed end become 0; the other tendon values stay.
	static void ClearLayout(CDararIzidurApp* pBridge);
	void SetDataInit();
	// FALSE, with a message and nothing written, when a tendon would leave
	// the slab: a depth H, H1 or H2 of 0 or less or not above the slab's
	// underside, a negative distance L or a negative radius R.
	BOOL SetDataSave();
	void SetGridTitle();
	void DrawPreview(BOOL bZoom);
	// The preview takes the focus back (a combo list had it) and is drawn again.
	void RedrawWithViewFocus();

	void OnSelChangeCount();
	void OnSelChangeFixModel();
	void OnSelChangeFixDraw();
	// A height entered (the edit left) is saved; an edit taking the focus
	// marks its text in the preview.
	void OnEditHeightsEntered();
	void OnEditHeightLeftFocus();
	void OnEditHeightRightFocus();
	void OnButtonApply();
	void OnButtonDefault();
	// Writes the preview through the drawing library (empty name: the
	// library's file-name hook chooses).
	void OnButtonDxf();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellClick(NMHDR* pNotifyStruct, LRESULT* result);

	CGridCtrl& GetGrid() { return m_Grid; }
	CDavaro* GetDavaro() const;

	// Dialog values (the edits and combos).
	int m_nCount = 0;
	CString m_sHeightLeft;
	CString m_sHeightRight;
	double m_dFixEdgeDis = 0.0;
	double m_dFixDuctOffset = 0.0;
	double m_dTensionEdgeDis = 0.0;
	double m_dLengthTension = 0.0;
	double m_dLengthAnchor = 0.0;
	int m_nFixModel = 0;
	int m_nFixDraw = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;
	void OnSize(UINT nType, int cx, int cy) override;

	DECLARE_MESSAGE_MAP()

private:
	void PlaceView();
	CGeneralBaseStd* m_pStd;
	CDararIzidurApp* m_pBridge;
	CGridCtrl m_Grid;
	CImageList m_ImageList;
	CDavaroView* m_pView = nullptr;
};
