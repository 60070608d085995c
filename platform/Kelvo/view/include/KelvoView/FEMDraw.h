#pragma once
// View state of the frame model shown by the frame-analysis steps: which
// model, load case, result kind, labels, scales and colours.  It paints the
// model into the drawing view's GL-mode hook with QPainter (a parallel
// projection; no OpenGL).
//
// Flags (SetFlag numbers, as the frame-result step uses them):
//   1 the model            3 joint numbers       4 deformed shape
//   7 element numbers      8 displacement values 12 member-force diagram
//   13 data values         14 reactions          15 restraints
//   18 shell results (kept; frames only here)
// Force types (SetViewForceType): 0 "Shear 2-2" (f1), 1 "Moment 3-3" (f2),
// 2 "Axial Force" (f3), 3 "Shear 3-3" (f4), 4 "Moment 2-2" (f5),
// 5 "Axial Torsion" (f6), 7 reactions.

#include <mfc/Afx.h>

class CDavaroView;
class CFEMManage;
class QPainter;
class QRect;

class CFEMDraw
{
public:
	static const int kFlagCount = 32;

	CFEMDraw();

	void ChangeFEM(CFEMManage* pFEM);
	CFEMManage* GetFEMManage() const { return m_pFEM; }
	// Recomputes the projected extent of the model (after ChangeFEM or a
	// change of the view direction).
	void InsertDavaroPoint();

	void SetFlag(long nFlag, BOOL bOn);
	BOOL GetFlag(long nFlag) const;
	void SetLoadCase(long n)
	{
		m_nLoadCase = n;
		m_dPickValue = 0.0;
	}
	long GetLoadCase() const { return m_nLoadCase; }
	void SetViewForceType(long n) { m_nViewForceType = n; }
	long GetViewForceType() const { return m_nViewForceType; }
	void SetViewShellForceType(long n) { m_nViewShellForceType = n; }
	void SetPickValueClear() { m_dPickValue = 0.0; }
	double GetPickValue() const { return m_dPickValue; }
	int GetFlatCountor(int) const { return m_bFlatCountor; }
	// With the flat contour on, the member-force values colour the members
	// themselves in bands (kContourBands colours from the least value to the
	// greatest) instead of drawing a diagram across them.
	void SetFlatCountor(int n) { m_bFlatCountor = n; }
	static const int kContourBands = 8;
	// The colour of band i (0 the least values).
	static COLORREF GetContourColor(int nBand);
	long GetScaleGrade() const { return m_nScaleGrade; }
	void SetScaleGrade(long n) { m_nScaleGrade = n; }
	CWordArray* GetSlectedElementArray() { return &m_arrSelectedElement; }
	void SetLegendPow(int n) { m_nLegendPow = n; }
	void SetRestraintScale(double d) { m_dRestraintScale = d; }
	void SetJointSize(double d) { m_dJointSize = d; }
	void SetGraientCountor(int n) { m_nGradientContour = n; }
	void SetDispScale(double d) { m_dDispScale = d; }
	double GetDispScale() const { return m_dDispScale; }
	void SetBkColor(COLORREF c) { m_crBk = c; }
	COLORREF GetBkColor() const { return m_crBk; }
	// 'x' the Y-Z plane, 'y' X-Z, 'z' X-Y (plan), 'd' three-dimensional.
	void SetViewAxis(char c);
	char GetViewAxis() const { return m_cAxis; }

	// Labels with a text height of their own, in model units (default 0.2).
	// A label is never drawn smaller than kMinTextPixels nor larger than
	// kMaxTextPixels, so that a small height stays readable on a long model.
	enum { kTextJointNumber = 0, kTextDataValue = 1, kTextElementNumber = 2, kTextKinds = 3 };
	static constexpr int kMinTextPixels = 8;
	static constexpr int kMaxTextPixels = 48;
	void SetTextHeight(int nKind, double dHeight)
	{
		if (nKind >= 0 && nKind < kTextKinds && dHeight > 0.0)
			m_dTextHeight[nKind] = dHeight;
	}
	double GetTextHeight(int nKind) const { return nKind >= 0 && nKind < kTextKinds ? m_dTextHeight[nKind] : 0.0; }
	// The pixel size of a label of that kind at a scale in pixels per model unit.
	int GetTextPixels(int nKind, double dScale) const;

	// Puts the view in GL mode with this state as its painter.
	void Attach(CDavaroView* pView);
	void Paint(QPainter& painter, const QRect& rect) const;

private:
	void Project(double x, double y, double z, double& u, double& v) const;

	CFEMManage* m_pFEM = nullptr;
	BOOL m_bFlag[kFlagCount] = {};
	long m_nLoadCase = 0;
	long m_nViewForceType = 1;
	long m_nViewShellForceType = 0;
	long m_nScaleGrade = 1;
	double m_dPickValue = 0.0;
	int m_bFlatCountor = 0;
	CWordArray m_arrSelectedElement;
	int m_nLegendPow = 0;
	double m_dRestraintScale = 1.0;
	double m_dJointSize = 0.2;
	int m_nGradientContour = 0;
	double m_dDispScale = 100.0;
	COLORREF m_crBk = RGB(255, 255, 255);
	char m_cAxis = 'd';
	double m_dTextHeight[kTextKinds] = {0.2, 0.2, 0.2};
	double m_dMinU = 0.0, m_dMaxU = 0.0, m_dMinV = 0.0, m_dMaxV = 0.0;
};
