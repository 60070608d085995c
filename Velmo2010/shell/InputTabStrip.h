#pragma once
// The input tab strip above the view: one tab per preview tab of the
// current input step, each in its own colour, with a close button and two
// scroll buttons at the right end.  Clicking a tab makes it the step's
// current tab and redraws the preview; tabs are reordered by dragging;
// without a step (drawing mode) the strip takes no room.

#include <mfc/Afx.h>

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class CGeneralBaseDlg;
class QTimer;

// One tab.
struct TabStripItem
{
	CString title;
	QPointer<QWidget> window;  // the child frame the tab stands for
	QRect rect;                // place in strip coordinates, set by the layout
	int nShown = 1;
	int nColorIndex = 0;       // running number; selects the tab colour
	long nTab = 0;             // the step's tab it stands for (kept when dragged)
};

// One of the three buttons at the strip's right end.
class CTabStripButton
{
public:
	enum : DWORD
	{
		kLeftScroll = 0x2,
		kRightScroll = 0x4,
		kClose = 0x8,
		kDisabled = 0x100,
		kPressed = 0x1000,
		kHot = 0x4000
	};
	explicit CTabStripButton(DWORD dwFlags = 0) : m_dwFlags(dwFlags) {}
	void SetDisabled(BOOL bDisabled) { SetFlag(kDisabled, bDisabled); }
	BOOL IsDisabled() const { return (m_dwFlags & kDisabled) != 0; }
	void SetFlag(DWORD f, BOOL bOn) { m_dwFlags = bOn ? (m_dwFlags | f) : (m_dwFlags & ~f); }
	BOOL Has(DWORD f) const { return (m_dwFlags & f) != 0; }

	QRect m_rect;
	DWORD m_dwFlags;
};

class CInputTabStrip : public QWidget
{
	Q_OBJECT

public:
	// Tab colours by colour index modulo 8 (0xRRGGBB).
	static const unsigned kTabColors[8];
	// The first tab's place with no scrolling; the scroll buttons move the
	// tabs by kScrollStep pixels every kScrollRepeatMs while held.
	static constexpr int kFirstTabX = 6;
	static constexpr int kScrollStep = 40;
	static constexpr int kScrollRepeatMs = 20;
	// Room the three buttons take at the right end.
	static constexpr int kButtonArea = 49;

	explicit CInputTabStrip(QWidget* parent = nullptr);

	// A title of 34 characters or more shows its first 15, "..." and its
	// last 15; an empty title shows three blanks.
	static CString FormatTitle(const CString& sTitle);
	// Brings the tabs in line with the step (null: no tabs).
	void SyncTabs(CGeneralBaseDlg* pStep);
	// The window the tabs stand for (the project's child frame).
	void SetTabWindow(QWidget* pWindow) { m_pTabWindow = pWindow; }

	int GetItemCount() const { return (int)m_arrItems.size(); }
	const TabStripItem& GetItem(int i) const { return m_arrItems[(size_t)i]; }
	int GetSelectedIndex() const { return m_nSelected; }
	int GetPressedIndex() const { return m_nPressed; }
	int GetHotIndex() const { return m_nHot; }
	int GetScrollOffset() const { return m_nScrollOffset; }
	// The band the strip takes above the view (0 without tabs).
	int GetBandHeight() const;
	// Index of the tab under the point, -1 for none; a pressed tab wins.
	int HitTest(const QPoint& pt) const;
	const CTabStripButton& GetCloseButton() const { return m_btnClose; }
	const CTabStripButton& GetLeftButton() const { return m_btnLeft; }
	const CTabStripButton& GetRightButton() const { return m_btnRight; }
	// The colour of a tab (its colour index modulo 8).
	static QColor TabColor(int nColorIndex);
	// Places the tabs and buttons for the strip's present width.
	void LayoutTabs();

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

signals:
	// The close button was released over itself.
	void closeClicked();

protected:
	void paintEvent(QPaintEvent* e) override;
	void mousePressEvent(QMouseEvent* e) override;
	void mouseDoubleClickEvent(QMouseEvent* e) override;
	void mouseMoveEvent(QMouseEvent* e) override;
	void mouseReleaseEvent(QMouseEvent* e) override;
	void leaveEvent(QEvent* e) override;
	void resizeEvent(QResizeEvent* e) override;
	void keyPressEvent(QKeyEvent* e) override;

private:
	CTabStripButton* ButtonAt(const QPoint& pt);
	void Scroll(int nDelta);
	void EndButtonTracking(BOOL bReport);
	void SelectPressedTab();
	void PaintButton(class QPainter& p, const CTabStripButton& b) const;

	std::vector<TabStripItem> m_arrItems;
	std::vector<QRect> m_arrPressRects;
	CGeneralBaseDlg* m_pStep = nullptr;
	QPointer<QWidget> m_pTabWindow;
	CTabStripButton m_btnClose{CTabStripButton::kClose};
	CTabStripButton m_btnLeft{CTabStripButton::kLeftScroll};
	CTabStripButton m_btnRight{CTabStripButton::kRightScroll};
	CTabStripButton* m_pTracking = nullptr;
	QTimer* m_pRepeat;
	BYTE m_nOptions = 0;  // 1 hides the scroll buttons, 2 the close button
	int m_nSelected = -1;
	int m_nPressed = -1;
	int m_nHot = -1;
	int m_nScrollOffset = kFirstTabX;
	int m_nNextColor = 0;
};

// The child frame: the tab strip over the view.
class CChildFrame : public QWidget
{
	Q_OBJECT

public:
	explicit CChildFrame(QWidget* parent = nullptr);
	CInputTabStrip* GetTabStrip() const { return m_pTabs; }

private:
	CInputTabStrip* m_pTabs;
};
