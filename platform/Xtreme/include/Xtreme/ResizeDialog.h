#pragma once
// Resizable dialogs of the UI kit: each control listed with SetResize moves
// its top-left corner by (fx1, fy1) and its bottom-right corner by (fx2, fy2)
// of the dialog's growth since the window was made.  (0, 0)-(0, 0) keeps a
// control in place, (0, 0)-(1, 1) stretches it with the dialog, (1, 0)-(1, 0)
// keeps it at the right edge.

#include <mfcwnd/Dialog.h>

#include <vector>

struct CXTResizePoint
{
	CXTResizePoint(double fx = 0, double fy = 0) : x(fx), y(fy) {}
	double x;
	double y;
};

// The usual anchors.
extern const CXTResizePoint SZ_TOP_LEFT;
extern const CXTResizePoint SZ_TOP_RIGHT;
extern const CXTResizePoint SZ_BOTTOM_LEFT;
extern const CXTResizePoint SZ_BOTTOM_RIGHT;
extern const CXTResizePoint SZ_TOP_CENTER;
extern const CXTResizePoint SZ_BOTTOM_CENTER;

class CXTResizeDialog : public CDialog
{
public:
	explicit CXTResizeDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr, DWORD dwFlags = 0);

	BOOL SetResize(int nID, const CXTResizePoint& topLeft, const CXTResizePoint& bottomRight);
	BOOL SetResize(int nID, double fx1, double fy1, double fx2, double fy2)
	{
		return SetResize(nID, CXTResizePoint(fx1, fy1), CXTResizePoint(fx2, fy2));
	}
	// Every control leaves the resize list (a step's OnDestroy).
	void RemoveAllControls();
	BOOL RemoveResize(int nID);
	int GetResizeCount() const { return static_cast<int>(m_items.size()); }

	// Applies the anchors to the dialog's current size.
	void UpdateLayout();
	void OnSize(UINT nType, int cx, int cy) override;

	// Whether resizing is active (cleared while a caption is taken off).
	BOOL m_bResizeActive = TRUE;

protected:
	BOOL OnInitDialog() override;
	void OnDestroy() override;

private:
	struct Item
	{
		int nID;
		CXTResizePoint tl;
		CXTResizePoint br;
		CRect initial;
	};
	std::vector<Item> m_items;
	CSize m_initialSize;
	bool m_bHaveInitial = false;
};

// The theme value of the UI kit: stored, the look does not change.
struct CXTAuxData
{
	int nTheme = 0;
};
CXTAuxData& XTAuxData();

// Process-wide pin state of the step dialogs, stored in the project (0 at start).
class CResizingDialog
{
public:
	static int m_bPressPin;
};
