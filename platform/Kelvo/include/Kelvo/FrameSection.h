#pragma once
// Materials and frame sections of a frame model.

#include <mfc/Afx.h>

class CMaterial
{
public:
	CString m_szName;
	CString m_szType;          // "STEEL", "CONC", "USER" or empty
	double m_dE = 0.0;         // elastic modulus (kN/m2)
	double m_dUnitWeight = 0.0;  // kN/m3; the solver adds no self weight
	char m_cType = 'C';
	double m_dReserved1 = 0.0;
	double m_dReserved2 = 0.0;
	double m_dPoisson = 0.0;   // G = E / (2 (1 + Poisson)); 0 gives G = E / 2
	double m_dThermal = 0.0;   // thermal expansion coefficient (1/deg C)

	double GetG() const { return m_dE / (2.0 * (1.0 + m_dPoisson)); }
	void Serialize(CArchive& ar);
};

enum
{
	SECTION_GENERAL = 0,       // A, I33, I22 and K given
	SECTION_RECTANGLE = 1,     // depth x width
	SECTION_H = 2,             // welded H (I) shape
	SECTION_TAPER = 3,         // varies between two named sections
	SECTION_TAPER_RECTANGLE = 4
};

class CFrameSection
{
public:
	CString m_szName;
	CString m_szMaterial;
	long m_nShape = SECTION_GENERAL;
	double m_dA = 0.0;      // m2
	double m_dI33 = 0.0;    // m4, strong axis (bending in the vertical plane of a girder)
	double m_dI22 = 0.0;    // m4
	double m_dK = 0.0;      // m4, torsion constant
	double m_dValue = 0.0;  // the fifth number of AddFrameSection, kept
	CString m_szDescription;
	long m_nKind = 0;       // 0 girder, 1 cross beam, 4 slab, 5 variable section

	// Plates of a girder or cross-beam section (m) and their steel grades.
	double m_dUFlangeW = 0.0, m_dUFlangeT = 0.0;
	double m_dLFlangeW = 0.0, m_dLFlangeT = 0.0;
	double m_dWebH = 0.0, m_dWebT = 0.0;
	CString m_szMatUFlange, m_szMatLFlange, m_szMatWeb;

	// Shape data: rectangle depth/width at i (and j when tapered); H height.
	double m_dDepth = 0.0, m_dWidth = 0.0, m_dDepthJ = 0.0, m_dWidthJ = 0.0;
	double m_dRadius1 = 0.0, m_dRadius2 = 0.0;

	// Variable section: end sections and SAP2000's EI variation codes
	// (1 linear, 2 parabolic, 3 cubic: (EI)^(1/n) varies linearly).
	CString m_szSectionI, m_szSectionJ;
	long m_nEIVar33 = 1, m_nEIVar22 = 1;

	BOOL IsTaper() const { return m_nShape == SECTION_TAPER || m_nShape == SECTION_TAPER_RECTANGLE; }
	void Serialize(CArchive& ar);

	// Section properties of shapes (depth along local 2, width along local 3).
	static void Rectangle(double d, double b, double& A, double& I33, double& I22, double& K);
	static void HShape(double h, double bu, double tw, double tu, double bl, double tl, double& A,
	                   double& I33, double& I22, double& K);
};
