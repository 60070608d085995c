#pragma once
// The values of one status-bar pane: its font, a normal and an alternative
// set of colours, text and bitmap name, and its style bits.  The progress
// control a pane may carry belongs to the windowing layer.

#include <mfc/FontRecord.h>

#include <mfc/Afx.h>

// The progress control a pane may carry (made by the windowing layer).
class CPaneProgress
{
public:
	virtual ~CPaneProgress() = default;
	virtual void SetRange32(int nLower, int nUpper) = 0;
	virtual int SetPos(int nPos) = 0;
	virtual int OffsetPos(int nPos) = 0;
	virtual int SetStep(int nStep) = 0;
	virtual int StepIt() = 0;
};

class CPaneInfo
{
public:
	// Style bits of the window system.
	enum : DWORD
	{
		kStyleHScroll = 0x00100000,
		kStyleVScroll = 0x00200000
	};

	// One set of display values.
	struct CDisplay
	{
		COLORREF crFg = 0;
		COLORREF crBk = 0;
		CString sText;
		CString sBitmap;
	};

	CPaneInfo() {}
	virtual ~CPaneInfo() {}

	void SetFont(const CFontRecord& font) { m_font = font; }
	const CFontRecord& GetFont() const { return m_font; }
	void SetFontName(const CString& sFace) { m_font.lfFaceName = sFace; }
	CString GetFontName() const { return m_font.lfFaceName; }

	// bAlt chooses the alternative set, otherwise the normal one.
	COLORREF GetFgColor(BOOL bAlt) const { return Display(bAlt).crFg; }
	COLORREF GetBkColor(BOOL bAlt) const { return Display(bAlt).crBk; }
	CString GetText(BOOL bAlt) const { return Display(bAlt).sText; }
	CString GetBitmap(BOOL bAlt) const { return Display(bAlt).sBitmap; }
	// The chosen text as an integer (0 for a text that is no number).
	int GetNumber(BOOL bAlt) const;
	// The chosen text as an integer plus or minus 1, written back with "%d";
	// the new value is returned.
	int Increment(BOOL bAlt);
	int Decrement(BOOL bAlt);

	// The pane's progress control; each returns the control's answer, or -1
	// when the pane has none.
	void SetProgress(CPaneProgress* p) { m_pProgress = p; }
	CPaneProgress* GetProgress() const { return m_pProgress; }
	void SetRange(int nLower, int nUpper)
	{
		if (m_pProgress)
			m_pProgress->SetRange32(nLower, nUpper);
	}
	int SetPos(int nPos) { return m_pProgress ? m_pProgress->SetPos(nPos) : -1; }
	int OffsetPos(int nPos) { return m_pProgress ? m_pProgress->OffsetPos(nPos) : -1; }
	int SetStep(int nStep) { return m_pProgress ? m_pProgress->SetStep(nStep) : -1; }
	int StepIt() { return m_pProgress ? m_pProgress->StepIt() : -1; }

	BOOL IsHScroll() const { return (m_dwStyle & kStyleHScroll) != 0; }
	BOOL IsVScroll() const { return (m_dwStyle & kStyleVScroll) != 0; }

	CFontRecord m_font;
	CDisplay m_normal;
	CDisplay m_alt;
	DWORD m_dwStyle = 0;
	CPaneProgress* m_pProgress = nullptr; // not owned

private:
	const CDisplay& Display(BOOL bAlt) const { return bAlt ? m_alt : m_normal; }
	int Step(BOOL bAlt, int nDelta);
};
