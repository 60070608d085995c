#pragma once
// One end of a cross-beam web bolted to its girder.  Type 3 (no bracket at
// that end): the web is bolted straight to the girder's connection plate and
// designed for the end shear of the cross-beam element.  Type 2 (bracket):
// the web is spliced to the bracket web with a pair of plates and designed
// for the web's share of the moment and for the shear.  The owner
// (CDesignCrossBeamJoint) sets the type and the lower flange joint's design
// stress, then runs SetWebJoint once.  Units mm, N, N/mm²; the design moment
// is kept in kN·m for the report, the computation uses N·mm.

#include "VelmoCalc/design/DesignAtBx.h"

#include <mfc/Afx.h>

class CDesignCrossBeam;
class CPlateBasicIndex;
class CVelmoCalcStd;

namespace member_design
{
// The second moment of the cross-beam section of the dispatcher's design:
// the end design's at a support, the intermediate design's elsewhere; 0
// for a bracing or without a design.
double CrossBeamSecondMoment(const CDesignCrossBeam& design);
}  // namespace member_design

class CDesignWebJoint : public CDesignAtBx
{
public:
	enum
	{
		TYPE_PLATE = 2,
		TYPE_GUSSET = 3,
	};

	// Stores both; computes nothing.
	CDesignWebJoint(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx);
	~CDesignWebJoint() override = default;

	// The gusset type for type 3, the plate type for type 2, else nothing.
	void SetWebJoint();

	// Gusset type.
	CString m_strMaterial;
	double m_dShearForce;
	CString m_strBoltMaterial;
	CString m_strBoltGrade;
	double m_dBoltDia;
	double m_dBoltStrength;
	double m_dBoltsReq;
	double m_dBoltsUse;

	// Plate type.
	double m_dWebThick;
	long m_nSB;
	double m_dSC;
	double m_dSC1;
	double m_dSA;
	double m_dFlangeStress;
	double m_dRowStress1;
	double m_dRowStress2;
	double m_dRowStress3;
	double m_dYMax;
	double m_dRhoMoment;
	double m_dRhoShear;
	double m_dRho;
	// Net height of the two splice plates through one column of holes.
	double m_dPlateNetHeight;
	// The hole of one bolt, its diameter and the bolt table's margin (mm).
	double m_dPHole;
	// The net section of the two plates through one column of holes,
	// ts·m_dPlateNetHeight (mm²): what they give against the web area
	// m_dWebArea, and the section their shear stress is taken on.  The
	// report's splice chapter and the check list both judge the plates by it.
	double m_dPlateNetArea;
	double m_dReqThick;
	double m_dPlateThick;
	double m_dDesignMoment;  // kN·m
	double m_dIWeb;
	double m_dISection;
	double m_dMomentWeb;  // N·mm
	// Second moment of the two plates, each sW high.
	double m_dIPlate;
	double m_dPlateStress;
	double m_dWebArea;
	double m_dPlateArea;
	// Shear stress of the two splice plates: the acting shear force over
	// their net section m_dPlateNetArea (N/mm²).
	double m_dPlateShear;
	double m_dFta;
	double m_dTaua;
	double m_dCombined;
	CString m_strPlateMaterial;
	double m_dLowerFlangeStress;
	double m_dSizeSum;
	double m_dSizeDA;
	double m_dRows;
	double m_dPitch;
	double m_dEdge;
	double m_dPBoltStrength;
	double m_dPBoltDia;
	// The gap from the web edge to the splice plate, (H - sW) / 2.
	double m_dPlateHeight;
	double m_dEdgeRest;
	// The web shear stress the cross-beam design reports (N/mm²); the bolt
	// forces use the acting shear force (stress × web area).
	double m_dCrossShear;

	long m_nJointType;
	// 1 for the joint at the cross beam's left (start) end, 0 at its right
	// end: the bracket support plate bolted beside the web is that end's.
	long m_bLeft;

private:
	void SetGussetType();
	void SetPlateType();
};
