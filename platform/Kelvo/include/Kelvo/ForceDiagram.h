#pragma once
// A drawing of a transverse frame model (x across, z up): members, joints,
// supports, the loads of one case and a force diagram of one result set.
// Drawing units are millimetres (model metres x 1000); sizes that must
// stay constant on paper are multiples of the dimension scale.

#include <Davaro/Davaro.h>

class CFEMManage;

class CForceDiagram : public CDavaro
{
public:
	explicit CForceDiagram(CFEMManage* pFEM = nullptr) : m_pFEM(pFEM) {}

	void SetFEM(CFEMManage* pFEM) { m_pFEM = pFEM; }
	CFEMManage* GetFEM() const { return m_pFEM; }
	// Radius of the joint circles on paper.
	void SetRofJoint(double d) { m_dRofJoint = d; }
	double GetRofJoint() const { return m_dRofJoint; }

	// Members; joint circles (bJoint), joint and member numbers (bNumber),
	// support marks of the restrained joints (bRestraint).
	void DrawFrameModel(BOOL bJoint = TRUE, BOOL bNumber = FALSE, BOOL bRestraint = TRUE);
	// Loads of a case: arrows of the point loads and the outlines of the
	// distributed loads, dScale drawing-mm per kN (x 1000 per kN/m), values
	// written when bText; dFactor multiplies every value.
	void DrawLoadCase(long nCase, BOOL bText = FALSE, BOOL bArrow = TRUE, double dScale = 0.02, BOOL bMoment = FALSE,
	                  double dFactor = 1.0, BOOL bJointLoad = FALSE);
	// Diagram of force component nForce (0 .. 5, the library order) of a
	// result set across every member, and the vertical reactions.
	void DrawResultForce(long nSet, long nForce = 1, double dScale = 0.0, BOOL bText = TRUE);

private:
	CDPoint P(double x, double z) const { return CDPoint(x * 1000.0, z * 1000.0); }
	CFEMManage* m_pFEM;
	double m_dRofJoint = 0.5;
};
