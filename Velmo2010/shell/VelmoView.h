#pragma once
// The drawing view of the document: an input step's preview drawing or a
// drawing sheet page, the drawing commands (zoom, snaps, pages, placement)
// and the timers of the update check and the auto-save.  Input mode and
// drawing mode are told apart only by the input manager's saved step
// (88888 in drawing mode).

#include <DavaroView/DavaroView.h>
#include <mfc/CmdTable.h>
#include <mfcwnd/CmdTarget.h>

#include <memory>

class CVelmoDoc;
class CStatusProgressSink;
class CGeneralBaseDlg;
class CGeneralBaseStd;
class CDataManage;
class CVelmoCalcStd;
class IShellFrame;
class QAbstractButton;
class QTimer;

class COutMovePoint;

class CVelmoView : public CDavaroGLView, public CWnd
{
	Q_OBJECT

public:
	static constexpr int kAutoSaveMs = 300000;

	explicit CVelmoView(QWidget* parent = nullptr);
	~CVelmoView() override;

	void AttachDocument(CVelmoDoc* pDoc) { m_pDoc = pDoc; }
	// Lets go of the document before it is deleted (the view itself may be
	// deleted later by the window system).
	void DetachDocument();
	CVelmoDoc* GetDocument() const { return m_pDoc; }
	void SetMainFrame(IShellFrame* p) { m_pFrame = p; }

	void OnInitialUpdate();
	void EnterDrawingMode();
	// The page number (6001) and category (6002) controls of toolbar 5012.
	void OnPageControl(UINT nID);
	void SetAutoSave(BOOL bOn);
	BOOL IsAutoSaveOn() const;
	// The periodic update check runs ("Program Option"/"CheckVersion" 0).
	BOOL IsUpdateCheckOn() const;
	// Runs again the analyses of the visited input steps whose models are
	// missing and, with bWithResult, rebuilds what is derived from the frame
	// models (result tables, summaries, envelopes, section check data).
	void RefreshAnalysisResults(BOOL bWithResult);
	// The work of RefreshAnalysisResults without the window: the messages of
	// failed analyses are appended to arrError.
	static void RebuildAnalysisResults(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd,
	                                   const CGeneralBaseStd* pInputStd, BOOL bWithResult, CStringArray& arrError);
	void DrawCurrentPage();
	// The base view's display mode that F11 switches (environment entry 1):
	// on, small texts are drawn as quick outlines.
	void SetBaseViewMode(BOOL bOn);
	BOOL GetBaseViewMode() const { return m_bBaseViewMode; }
	// The display value of the program settings (number entry 2), kept as
	// read when a project is opened.
	double GetDisplaySetting() const { return m_dDisplaySetting; }
	// F11: switches the mode; a page shown in drawing mode is drawn again,
	// else the view repaints.
	void ToggleBaseViewMode();

	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
	LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

	// The length of the cursor lines for a percentage of environment entry 3.
	static long CursorLengthForPercent(double dPercent, int nClientWidth);

	BOOL m_bUseToolTip = TRUE;
	BOOL m_bPopupAllowed = FALSE;
	BOOL m_bOverMovePart = FALSE;
	BOOL m_bHoverLit = FALSE;
	BOOL m_bPressed = FALSE;
	BOOL m_bToolbarRefreshed = FALSE;
	BOOL m_bOrthoMove = FALSE;
	BOOL m_bBaseViewMode = FALSE;
	double m_dDisplaySetting = 0.0;

	// Whether the view was resized since the last call.
	BOOL TakeLayoutPending()
	{
		const BOOL b = m_bLayoutPending;
		m_bLayoutPending = FALSE;
		return b;
	}

	// The click feedback of a double-click in a step's drawing: a circle
	// around the point growing tick by tick; the step hears the click when
	// the circle has passed its last radius.
	static constexpr int kClickFirstRadius = 1;
	static constexpr int kClickRadiusStep = 2;
	static constexpr int kClickLastRadius = 39;
	static constexpr int kClickTickMs = 1;
	// The dialog whose double clicks play it: the whole-deck rebar plan.
	static constexpr UINT kClickStepID = 12114;
	// The radius of the circle shown, 0 when none.
	int GetClickRadius() const { return m_nClickRadius; }
	BOOL IsClickFeedbackRunning() const;

	static constexpr int kHoverTimerMs = 10;
	// A text is "under" the pointer within this many pixels.
	static constexpr int kHoverReach = 2;
	// The first text within reach of the point that the current step takes
	// as one of its items; its screen rectangle in pRect.  Null for none.
	// The hover reaches kHoverReach pixels; a press and its release reach
	// the square of the view's pick size around the cursor.
	class CObText* FindFocusText(const QPoint& pt, QRect* pRect, int nReach = kHoverReach) const;
	// The framed text: 0 none, 1 raised (hover or chosen), 2 sunken (pressed).
	int GetFocusFrame() const { return m_nFocusFrame; }
	QRect GetFocusRect() const { return m_rcFocus; }

	// The popup as the right button opens it: over a movable part of the
	// page shown (m_bOverMovePart) the placement commands and the zoom
	// commands, elsewhere the zoom commands alone; its commands go to the
	// frame's routing.
	void BuildContextMenu(class QMenu& menu);
	// A movable part of the page shown lies under the pixel.
	BOOL IsOverMovePart(const QPoint& pt) const;

	// The FEM drawing flags that the keys C, E, J and R toggle.
	static long FemFlagOfKey(int nKey);
	// The whole-view box (control 14094) of a step's window, or null: F5
	// here and Ctrl+G in the frame invert it.
	static QAbstractButton* WholeViewCheck(CGeneralBaseDlg* pDlg);

protected:
	void keyPressEvent(QKeyEvent* e) override;
	void paintEvent(QPaintEvent* e) override;
	void resizeEvent(QResizeEvent* e) override;
	void mousePressEvent(QMouseEvent* e) override;
	// A left double click goes to the section outline step while it is
	// shown; in the whole-deck rebar plan step it plays the click feedback
	// and then goes to the step (OnViewDoubleClick); elsewhere the drawing
	// view takes it.
	void mouseDoubleClickEvent(QMouseEvent* e) override;
	void mouseMoveEvent(QMouseEvent* e) override;
	void mouseReleaseEvent(QMouseEvent* e) override;
	void contextMenuEvent(QContextMenuEvent* e) override;

private:
	// Status texts and progress of the calculations, shown in the frame's
	// status bar (installed on the quantity library's status object).
	std::unique_ptr<CStatusProgressSink> m_pStatusSink;

	// The view's commands (the rows are in BuildCommandTable).
	void BuildCommandTable();
	void OnZoomAll();
	void OnZoomIn();
	void OnZoomOut();
	void OnZoomPrev();
	void OnViewTool(UINT nID);
	void OnFilePrint();
	void OnFilePrintPreview();
	void OnOsnap(UINT nID);
	void OnUpdateOsnap(CCmdUI* pCmdUI);
	void OnDxfOut();
	void OnMoveMode();
	// Ends move mode: the cursor lines hidden on entering come back.
	void LeaveMoveMode();
	// The base view's cursor-line state kept while move mode hides the lines.
	BOOL m_bKeptCursorLines = TRUE;
	void OnUpdateMoveMode(CCmdUI* pCmdUI);
	void OnUpdateMoveHistory(CCmdUI* pCmdUI);
	void OnSheetEdit();
	void OnUpdateSheetEdit(CCmdUI* pCmdUI);
	void OnUpdateNeedsStart(CCmdUI* pCmdUI);
	void OnExportBtx();
	void OnImportBtx();
	void OnExportBrx();
	void OnImportBrx();
	void OnExportZrv();
	void OnUpdateExportLin(CCmdUI* pCmdUI);
	void OnPushToHexmo();
	void OnUpdatePushToHexmo(CCmdUI* pCmdUI);
	void OnPageCommand(UINT nID);
	void OnUpdatePageCommand(CCmdUI* pCmdUI);
	void OnUpdateSheetCommand(CCmdUI* pCmdUI);
	void OnUpdatePageAlignDlg(CCmdUI* pCmdUI);
	void OnUpdatePlacementCommand(CCmdUI* pCmdUI);
	void OnUpdateDrawingCommand(CCmdUI* pCmdUI);

	void RunOutput(BOOL bToolbar);
	void ClampCurrentPage();
	// The page last shown (the view zooms to a page when it changes).
	long m_nShownPage = 0;
	// Set while a page-turn command draws its page: the counts taken since
	// the project last changed stay.
	BOOL m_bPageTurn = FALSE;
	// Movable parts of the current page: selection, drags, alignment, history.
	COutMovePoint* CurrentMovePoint() const;
	// Whether a press picks and drags the movable parts: a page is shown,
	// no drawing tool runs, and move mode or the sheet's edit mode is on.
	BOOL PartsTakeMouse() const;
	// The pointer's shape for where it is now: the move cursor over a part
	// the mouse may pick, none where the cross lines are drawn (they are the
	// pointer), else the arrow (move mode, the frame model).
	void UpdatePointer();
	void AfterPartsMoved();
	void OnAlignCommand(UINT nID);
	void OnMoveHistory(UINT nID);
	// The move-history lists: undo (redo) every move from the newest down
	// to the chosen entry.
	void OnMoveHistoryList(UINT nID);
	// The drawing-element settings (layers, dimensions, font styles, line
	// weights) opened on the command's page.
	void OnElementOptions(UINT nID);
	void PaintMoveParts(QPainter& p) const;
	// The distance the chosen parts go when a drag from m_ptDragStt ends at
	// ptTo (drawing units).
	CDPoint DragOffset(const CDPoint& ptTo) const;
	BOOL m_bDragParts = FALSE;
	CDPoint m_ptDragStt, m_ptDragNow;
	void SendFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
	void OnUpdateCheckTimer();

	CVelmoDoc* m_pDoc = nullptr;
	IShellFrame* m_pFrame = nullptr;
	BOOL m_bLayoutPending = FALSE;
	void OnHoverTimer();
	void PaintFocusFrame(class QPainter& p) const;
	void StartClickFeedback(const QPoint& pt);
	void OnClickTimer();
	void PaintClickFeedback(class QPainter& p) const;
	QTimer* m_pClickTimer = nullptr;
	QPoint m_ptClick;
	int m_nClickRadius = 0;
	QTimer* m_pHover = nullptr;
	QRect m_rcFocus;
	int m_nFocusFrame = 0;
	QTimer* m_pAutoSave;
	QTimer* m_pUpdateCheck;
	CCmdTable m_cmds;
};
