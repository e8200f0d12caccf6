// The pinned load orders and saved rows of tst_EntryPinned.cpp: one text per fixture, a line per
// handler run or row written, as the screen gave them before its values, checks and save moved into
// the form model.
#pragma once

#include <QString>

namespace pinned {

// Handler runs for a stored in-patient claim in the order they happen, each as control=value; the
// two option lines carry no value, just a trailing plus sign. Order and repeats count: cmbType
// goes 1, 0, 1, so a load that sets the member type once no longer matches. The values agree with
// kSaveStoredInPatient: 4 days is 2024-03-01 to 2024-03-05, 6001 and 6011 are the zip codes of its
// tbMedPatient and tbMedMember rows, and index 1 stands for membertype 2. A raw literal includes
// its line breaks, so an indented line or a final newline changes it.
inline const QString kLoadStoredInPatient = QStringLiteral(R"(txtDays=4
txtPatInfo5=6001
cmbType=1
txtMember3=6011
cmbType=0
cmbType=1
optResonForSigning2+
optRepresentativeRel5+)");

// The sequence of handlers is the same as for the stored in-patient, and only the values differ,
// so a load path that branches on the kind of patient shows up as a changed line order. The
// figures again tie in with the saved rows in kSaveStoredOutPatient: 2024-03-02 to 2024-03-06
// gives 4 days, 6002 is the patient's zip code, 6012 the member's, and cmbType index 2 is saved as
// membertype 3. The middle cmbType=0 is part of the pinned order, although the box ends on index
// 2.
inline const QString kLoadStoredOutPatient = QStringLiteral(R"(txtDays=4
txtPatInfo5=6002
cmbType=2
txtMember3=6012
cmbType=0
cmbType=2
optResonForSigning2+
optRepresentativeRel5+)");

// A claim without a stored record runs two handlers: the days, 3 from 2024-04-10 to 2024-04-13,
// and the patient's zip code, 6000. No line for cmbType, the member's zip code or the signing
// options may appear, so a handler that starts to fire on a blank new claim breaks the match. The
// member type is still saved as 1 in kSaveNewInPatient, the type that belongs to index 0.
inline const QString kLoadNewInPatient = QStringLiteral(R"(txtDays=3
txtPatInfo5=6000)");

// Each line is one row, the table first and then column=value pairs; values may hold blanks, as in
// DELA CRUZ1, so a line can't be split on blanks. Lines stand in text order, which is why doctors
// D11 to D41 show ordernum 1, 3, 4, 2. No column is listed with an empty value: D21 simply has no
// dateperformed. The marker <today> stands where the day of the run would be, so the text holds on
// other days. One discharge appears in three forms: dcrdate 2024-03-05T14:45:00, dischargetext
// 03/05/2024 14:45:00 and dischargetime 14:45:00.
inline const QString kSaveStoredInPatient = QStringLiteral(
    R"(Medicare.tbMedActual idnum=1001 userid=E01 hospnum=H-1 actualroomboard=1234.50 actualdrug=2 actualothers=3 actualor=4 medroomboard=5 meddrug=6 medothers=7 medor=8 patroomboard=9 patdrug=10 patothers=11 pator=-12 ruv=0 rvs=47562 filingcode=1 patienttype=1 casetype=I ismaximize=0 iscataract=0 paidby=AHC docpaidby=MBC drugsoutside=1234.50 laboutside=0 changestamp=0
Medicare.tbMedClaim idnum=1001 actualroomboard=1500 actualdrug=2 actualothers=3 actualor=4 actualoutside=0 medor=8 medroomboard=1000 meddrug=6 medothers=7 medoutside=0 patroomboard=500 patdrug=10 patothers=11 pator=-12 patoutside=0
Medicare.tbMedConfinementInfo idnum=1001 ispatientreferred=0 patientdisposition=R accomodationtype=N ishemoprocedure=0 ispdprocedure=0 isrlinacprocedure=1 isrcobaltprocedure=0 isbtprocedure=0 isbrachyprocedure=0 ischemoprocedure=0 issdprocedure=0 isimrtprocedure=0 rlinacproceduredates=03/01/2024 abpackagedayzero=2024-03-02 enewborncareidon=0 enewborncareestsc=0 enewborncaretcc=0 enewborncareep=0 enewborncarewotn=0 enewborncarevka=0 enewborncarebcgv=0 enewborncarensombfebfi=0 enewborncarehepab=0 newborncarepackge=ABH newbornhearingscreeningtestrightear=R newbornhearingscreeningtestleftear=X newbornhearingscreeningregistrycardno=NHS-1
Medicare.tbMedDiagnosis idnum=1001 diagid=1 laterality=R diagnosis=PNEUMONIA icdcode=J18.9
Medicare.tbMedDoctors idnum=1001 doccode=D11 doctype=P actualpf=5000.01 medicarepf=3000.01 patientpf=2000.01 serviceperformed=DAILY VISIT dateperformed=2024-03-02 ordernum=1
Medicare.tbMedDoctors idnum=1001 doccode=D21 doctype=P2 actualpf=1000.01 medicarepf=0.01 patientpf=1000.01 serviceperformed=CONSULT ordernum=3
Medicare.tbMedDoctors idnum=1001 doccode=D31 doctype=S2 actualpf=20000.01 medicarepf=15000.01 patientpf=5000.01 serviceperformed=APPENDECTOMY dateperformed=2024-03-03 ordernum=4 surgeonoperationdate=2024-03-03
Medicare.tbMedDoctors idnum=1001 doccode=D41 doctype=A actualpf=8000.01 medicarepf=6000.01 patientpf=2000.01 serviceperformed=GA dateperformed=2024-03-03 ordernum=2
Medicare.tbMedForm1 idnum=1001 membernumber=01-050000001-1 changestamp=1 changedby=E01 changedat=<today>
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1001 Data loginperiod=<today> idnum=1001
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1001Update AdmDiagnosis: FEVER loginperiod=<today> idnum=1001
Medicare.tbMedMember membernumber=01-050000001-1 sex=F membertype=2 lastname=DELA CRUZ1 firstname=PEDRO1 middlename=REYES1 housestreet=1 OSMENA BLVD barangay=CAPITOL1 zipcode=6011 birthdate=1970-01-01 employernum=20-000001-3 userid=E01
Medicare.tbMedPatient idnum=1001 hospnum=H-1 membernumber=01-050000001-1 admdate=2024-03-01T08:30:00 dcrdate=2024-03-05T14:45:00 age=41 membertype=2 isfiled=0 iscashmeds=0 isform2printed=0 illnesscode=J18 rvs=47562 istbdotspatient=0 aprdatesigned=<today> aprrelcode=I aprreasoncode=I tagtransmittal=0 tagrefiled=0 paymentdenied=0 istagrth=0 isletterprinted=0 isletterprintedrth=0 isrefunded=0 latesubmission=0 footerremarks=SEEN lastname=DELA CRUZ1 firstname=JUAN1 middlename=SANTOS1 street=1 RIZAL ST barangay=LAHUG1 zipcode=6001 sex=F condition=D casecode=I dischargetext=03/05/2024 14:45:00 ptbflag=1 claimdate=<today> encoderuserid=E01 admdiagnosis=FEVER dischargetime=14:45:00 changestamp=2 changedby=E01 changedat=<today>
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-1 idnum=1001 userid=E01 transdate=<today> remarks=Update AdmDiagnosis: FEVER module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-1 idnum=1001 userid=E01 transdate=<today> remarks=Update Own_PHICMemberNumber: 1234567 module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-1 idnum=1001 userid=E01 transdate=<today> remarks=Update Used_PHICMemberNumber: 010500000011 module=PhilHealth version=0.0.0
Patient_Data.tbMaster hospnum=H-1 lastname=DELA CRUZ1 firstname=JUAN1 middlename=M birthdate=1980-05-20 age=0 sex=F own_phicmembernumber=1234567 housestreet=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000
Patient_Data.tbPatient idnum=1001 hospnum=H-1 admdate=2024-03-01T08:30:00 dcrdate=2024-03-05T14:45:00 isadjust=0 ishemodialysis=0 ischemo=0 isradiotherapy=0 used_phicmembernumber=010500000011
Patient_Data.tbPatientHistory idnum=1001 admdiagnosis=FEVER)");

// The out-patient's visit goes to Patient_Data.tbOutPatient, which gets no dcrdate, where the
// in-patient has a tbPatient row; the discharge is still kept in tbMedPatient. There is no
// tbMedActual and no tbMedForm1 row, so a save that writes either one for this claim fails the
// match. Amounts keep their cents, as in actualdrug=2021.12, while whole amounts have no decimals,
// as in 1500. The member number is stored in two ways: with dashes as 01-050000001-1 in the
// Medicare tables, and as 010500000011, the same digits without them, in used_phicmembernumber.
inline const QString kSaveStoredOutPatient = QStringLiteral(
    R"(Medicare.tbMedClaim idnum=2001B actualroomboard=1500 actualdrug=2021.12 actualothers=2041.12 actualor=2061.12 actualoutside=2081.12 medor=4061.12 medroomboard=1000 meddrug=4021.12 medothers=4041.12 medoutside=4081.12 patroomboard=500 patdrug=6021.12 patothers=6041.12 pator=6061.12 patoutside=6081.12
Medicare.tbMedConfinementInfo idnum=2001B ispatientreferred=0 patientdisposition=R accomodationtype=N ishemoprocedure=0 ispdprocedure=0 isrlinacprocedure=1 isrcobaltprocedure=0 isbtprocedure=0 isbrachyprocedure=0 ischemoprocedure=0 issdprocedure=0 isimrtprocedure=0 rlinacproceduredates=03/01/2024 abpackagedayzero=2024-03-02 enewborncareidon=0 enewborncareestsc=0 enewborncaretcc=0 enewborncareep=0 enewborncarewotn=0 enewborncarevka=0 enewborncarebcgv=0 enewborncarensombfebfi=0 enewborncarehepab=0 newborncarepackge=ABH newbornhearingscreeningtestrightear=R newbornhearingscreeningtestleftear=X newbornhearingscreeningregistrycardno=NHS-1
Medicare.tbMedDiagnosis idnum=2001B diagid=1 laterality=R diagnosis=PNEUMONIA icdcode=J18.9
Medicare.tbMedDoctors idnum=2001B doccode=D12 doctype=P actualpf=10000.02 medicarepf=6000.02 patientpf=4000.02 serviceperformed=DAILY VISIT dateperformed=2024-03-03 ordernum=1
Medicare.tbMedDoctors idnum=2001B doccode=D22 doctype=P2 actualpf=2000.02 medicarepf=0.02 patientpf=2000.02 serviceperformed=CONSULT ordernum=3
Medicare.tbMedDoctors idnum=2001B doccode=D32 doctype=S2 actualpf=40000.02 medicarepf=30000.02 patientpf=10000.02 serviceperformed=APPENDECTOMY dateperformed=2024-03-04 ordernum=4 surgeonoperationdate=2024-03-04
Medicare.tbMedDoctors idnum=2001B doccode=D42 doctype=A actualpf=16000.02 medicarepf=12000.02 patientpf=4000.02 serviceperformed=GA dateperformed=2024-03-04 ordernum=2
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 2001B Data loginperiod=<today> idnum=2001B
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 2001BUpdate AdmDiagnosis: FEVER loginperiod=<today> idnum=2001B
Medicare.tbMedMember membernumber=01-050000001-1 sex=F membertype=3 lastname=DELA CRUZ2 firstname=PEDRO2 middlename=REYES2 housestreet=2 OSMENA BLVD barangay=CAPITOL2 zipcode=6012 birthdate=1970-01-02 employernum=20-000002-3 userid=E01
Medicare.tbMedPatient idnum=2001B hospnum=H-2 membernumber=01-050000001-1 admdate=2024-03-02T08:30:00 dcrdate=2024-03-06T14:45:00 age=42 membertype=3 isfiled=0 iscashmeds=0 isform2printed=0 illnesscode=J18 rvs=47562 istbdotspatient=0 aprdatesigned=<today> aprrelcode=I aprreasoncode=I tagtransmittal=0 tagrefiled=0 paymentdenied=0 istagrth=0 isletterprinted=0 isletterprintedrth=0 isrefunded=0 latesubmission=0 footerremarks=SEEN lastname=DELA CRUZ2 firstname=JUAN2 middlename=SANTOS2 street=2 RIZAL ST barangay=LAHUG2 zipcode=6002 sex=M condition=E casecode=C dischargetext=03/06/2024 14:45:00 ptbflag=0 claimdate=<today> encoderuserid=E01 admdiagnosis=FEVER dischargetime=14:45:00 changestamp=2 changedby=E01 changedat=<today>
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-2 idnum=2001B userid=E01 transdate=<today> remarks=Update AdmDiagnosis: FEVER module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-2 idnum=2001B userid=E01 transdate=<today> remarks=Update Own_PHICMemberNumber: 1234567 module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-2 idnum=2001B userid=E01 transdate=<today> remarks=Update Used_PHICMemberNumber: 010500000011 module=PhilHealth version=0.0.0
Patient_Data.tbMaster hospnum=H-2 lastname=DELA CRUZ2 firstname=JUAN2 middlename=M birthdate=1980-05-20 age=0 sex=F own_phicmembernumber=1234567 housestreet=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000
Patient_Data.tbOutPatient idnum=2001B hospnum=H-2 admdate=2024-03-02T08:30:00 ishemodialysis=0 ischemo=0 isradiotherapy=0 isadjust=0 used_phicmembernumber=010500000011
Patient_Data.tbPatientHistory idnum=2001B admdiagnosis=FEVER)");

// A first save of claim 1002, so tbMedPatient starts at changestamp=1 where the stored claims end
// at 2, and aprdatesigned is the fixed 1900-01-01 instead of the day of the run. The final
// diagnosis "PNEUMONIA; ASTHMA ; GERD" keeps its uneven blanks in tbPatientHistory, while
// tbMedDiagnosis holds it as three trimmed rows with diagid 1 to 3, and just the first has a
// laterality and an ICD code. The one doctor, DOC-A, is also tbPatient's attendingdoctorid and has
// zero fees. The member row carries little more than number, sex and type.
inline const QString kSaveNewInPatient = QStringLiteral(
    R"(Medicare.tbMedClaim idnum=1002 actualroomboard=1500 actualdrug=0 actualothers=0 actualor=0 actualoutside=0 medor=0 medroomboard=1000 meddrug=0 medothers=0 medoutside=0 patroomboard=500 patdrug=0 patothers=0 pator=0 patoutside=0
Medicare.tbMedConfinementInfo idnum=1002 ispatientreferred=0 patientdisposition=R accomodationtype=N ishemoprocedure=0 ispdprocedure=0 isrlinacprocedure=1 isrcobaltprocedure=0 isbtprocedure=0 isbrachyprocedure=0 ischemoprocedure=0 issdprocedure=0 isimrtprocedure=0 rlinacproceduredates=03/01/2024 abpackagedayzero=2024-03-02 enewborncareidon=0 enewborncareestsc=0 enewborncaretcc=0 enewborncareep=0 enewborncarewotn=0 enewborncarevka=0 enewborncarebcgv=0 enewborncarensombfebfi=0 enewborncarehepab=0 newborncarepackge=ABH newbornhearingscreeningtestrightear=R newbornhearingscreeningtestleftear=X newbornhearingscreeningregistrycardno=NHS-1
Medicare.tbMedDiagnosis idnum=1002 diagid=1 laterality=R diagnosis=PNEUMONIA icdcode=J18.9
Medicare.tbMedDiagnosis idnum=1002 diagid=2 diagnosis=ASTHMA
Medicare.tbMedDiagnosis idnum=1002 diagid=3 diagnosis=GERD
Medicare.tbMedDoctors idnum=1002 doccode=DOC-A doctype=P actualpf=0 medicarepf=0 patientpf=0 serviceperformed=Daily Visit ordernum=1 doctorname=DR. ATTENDING
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1002 Data loginperiod=<today> idnum=1002
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1002Update AdmDiagnosis: FEVER loginperiod=<today> idnum=1002
Medicare.tbMedMember membernumber=01-050000001-1 sex=F membertype=1 userid=E01
Medicare.tbMedPatient idnum=1002 hospnum=P-2 membernumber=01-050000001-1 admdate=2024-04-10T09:15:00 dcrdate=2024-04-13T10:00:00 age=43 membertype=1 isfiled=0 iscashmeds=0 isform2printed=0 illnesscode=J18 rvs=47562 istbdotspatient=0 aprdatesigned=1900-01-01 aprrelcode=I aprreasoncode=I tagtransmittal=0 tagrefiled=0 paymentdenied=0 istagrth=0 isletterprinted=0 isletterprintedrth=0 isrefunded=0 latesubmission=0 footerremarks=SEEN lastname=SANTOS firstname=MARIA middlename=LUZ street=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000 sex=F condition=D casecode=O dischargetext=04/13/2024 10:00:00 ptbflag=0 claimdate=<today> encoderuserid=E01 admdiagnosis=FEVER dischargetime=10:00:00 changestamp=1 changedby=E01 changedat=<today>
Patient_Data.tbAdmPatientInfoUpdate hospnum=P-2 idnum=1002 userid=E01 transdate=<today> remarks=Update AdmDiagnosis: FEVER module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=P-2 idnum=1002 userid=E01 transdate=<today> remarks=Update Own_PHICMemberNumber: 1234567 module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=P-2 idnum=1002 userid=E01 transdate=<today> remarks=Update Used_PHICMemberNumber: 010500000011 module=PhilHealth version=0.0.0
Patient_Data.tbMaster hospnum=P-2 lastname=SANTOS firstname=MARIA middlename=LUZ birthdate=1980-05-20 age=0 sex=F own_phicmembernumber=1234567 housestreet=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000
Patient_Data.tbPatient idnum=1002 hospnum=P-2 admdate=2024-04-10T09:15:00 dcrdate=2024-04-13T10:00:00 isadjust=0 ishemodialysis=0 ischemo=0 isradiotherapy=0 used_phicmembernumber=010500000011 conditioncode=I attendingdoctorid=DOC-A
Patient_Data.tbPatientHistory idnum=1002 admdiagnosis=FEVER finaldiagnosis=PNEUMONIA; ASTHMA ; GERD)");

// Printing writes the same rows as kSaveStoredInPatient except in tbMedLogs. There it has three
// lines in place of two: "Print CF2 1001" is added, and "Updated 1001 Generate Report" stands
// where the plain save has "Updated 1001 Data"; the line on the admitting diagnosis is common to
// both. The change stamp also ends at 2, as after a plain save, so a print that saved the claim
// twice would show here. A change to the saved columns has to be made in both texts, since neither
// is built from the other.
inline const QString kPrintStoredInPatient = QStringLiteral(
    R"(Medicare.tbMedActual idnum=1001 userid=E01 hospnum=H-1 actualroomboard=1234.50 actualdrug=2 actualothers=3 actualor=4 medroomboard=5 meddrug=6 medothers=7 medor=8 patroomboard=9 patdrug=10 patothers=11 pator=-12 ruv=0 rvs=47562 filingcode=1 patienttype=1 casetype=I ismaximize=0 iscataract=0 paidby=AHC docpaidby=MBC drugsoutside=1234.50 laboutside=0 changestamp=0
Medicare.tbMedClaim idnum=1001 actualroomboard=1500 actualdrug=2 actualothers=3 actualor=4 actualoutside=0 medor=8 medroomboard=1000 meddrug=6 medothers=7 medoutside=0 patroomboard=500 patdrug=10 patothers=11 pator=-12 patoutside=0
Medicare.tbMedConfinementInfo idnum=1001 ispatientreferred=0 patientdisposition=R accomodationtype=N ishemoprocedure=0 ispdprocedure=0 isrlinacprocedure=1 isrcobaltprocedure=0 isbtprocedure=0 isbrachyprocedure=0 ischemoprocedure=0 issdprocedure=0 isimrtprocedure=0 rlinacproceduredates=03/01/2024 abpackagedayzero=2024-03-02 enewborncareidon=0 enewborncareestsc=0 enewborncaretcc=0 enewborncareep=0 enewborncarewotn=0 enewborncarevka=0 enewborncarebcgv=0 enewborncarensombfebfi=0 enewborncarehepab=0 newborncarepackge=ABH newbornhearingscreeningtestrightear=R newbornhearingscreeningtestleftear=X newbornhearingscreeningregistrycardno=NHS-1
Medicare.tbMedDiagnosis idnum=1001 diagid=1 laterality=R diagnosis=PNEUMONIA icdcode=J18.9
Medicare.tbMedDoctors idnum=1001 doccode=D11 doctype=P actualpf=5000.01 medicarepf=3000.01 patientpf=2000.01 serviceperformed=DAILY VISIT dateperformed=2024-03-02 ordernum=1
Medicare.tbMedDoctors idnum=1001 doccode=D21 doctype=P2 actualpf=1000.01 medicarepf=0.01 patientpf=1000.01 serviceperformed=CONSULT ordernum=3
Medicare.tbMedDoctors idnum=1001 doccode=D31 doctype=S2 actualpf=20000.01 medicarepf=15000.01 patientpf=5000.01 serviceperformed=APPENDECTOMY dateperformed=2024-03-03 ordernum=4 surgeonoperationdate=2024-03-03
Medicare.tbMedDoctors idnum=1001 doccode=D41 doctype=A actualpf=8000.01 medicarepf=6000.01 patientpf=2000.01 serviceperformed=GA dateperformed=2024-03-03 ordernum=2
Medicare.tbMedForm1 idnum=1001 membernumber=01-050000001-1 changestamp=1 changedby=E01 changedat=<today>
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Print CF2 1001 loginperiod=<today> idnum=1001
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1001 Generate Report loginperiod=<today> idnum=1001
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1001Update AdmDiagnosis: FEVER loginperiod=<today> idnum=1001
Medicare.tbMedMember membernumber=01-050000001-1 sex=F membertype=2 lastname=DELA CRUZ1 firstname=PEDRO1 middlename=REYES1 housestreet=1 OSMENA BLVD barangay=CAPITOL1 zipcode=6011 birthdate=1970-01-01 employernum=20-000001-3 userid=E01
Medicare.tbMedPatient idnum=1001 hospnum=H-1 membernumber=01-050000001-1 admdate=2024-03-01T08:30:00 dcrdate=2024-03-05T14:45:00 age=41 membertype=2 isfiled=0 iscashmeds=0 isform2printed=0 illnesscode=J18 rvs=47562 istbdotspatient=0 aprdatesigned=<today> aprrelcode=I aprreasoncode=I tagtransmittal=0 tagrefiled=0 paymentdenied=0 istagrth=0 isletterprinted=0 isletterprintedrth=0 isrefunded=0 latesubmission=0 footerremarks=SEEN lastname=DELA CRUZ1 firstname=JUAN1 middlename=SANTOS1 street=1 RIZAL ST barangay=LAHUG1 zipcode=6001 sex=F condition=D casecode=I dischargetext=03/05/2024 14:45:00 ptbflag=1 claimdate=<today> encoderuserid=E01 admdiagnosis=FEVER dischargetime=14:45:00 changestamp=2 changedby=E01 changedat=<today>
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-1 idnum=1001 userid=E01 transdate=<today> remarks=Update AdmDiagnosis: FEVER module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-1 idnum=1001 userid=E01 transdate=<today> remarks=Update Own_PHICMemberNumber: 1234567 module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=H-1 idnum=1001 userid=E01 transdate=<today> remarks=Update Used_PHICMemberNumber: 010500000011 module=PhilHealth version=0.0.0
Patient_Data.tbMaster hospnum=H-1 lastname=DELA CRUZ1 firstname=JUAN1 middlename=M birthdate=1980-05-20 age=0 sex=F own_phicmembernumber=1234567 housestreet=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000
Patient_Data.tbPatient idnum=1001 hospnum=H-1 admdate=2024-03-01T08:30:00 dcrdate=2024-03-05T14:45:00 isadjust=0 ishemodialysis=0 ischemo=0 isradiotherapy=0 used_phicmembernumber=010500000011
Patient_Data.tbPatientHistory idnum=1001 admdiagnosis=FEVER)");

// This stands to kSaveNewInPatient as the stored pair stand to each other: the claim, diagnosis,
// doctor, member and patient rows are equal, and the difference is the extra "Print CF2 1002" log
// line and "Generate Report" in place of "Data". The change stamp is 1, so the new claim is
// written once on its way to the print. The isform2printed column stays 0 here as well, because
// the print is recorded by the log lines and not by that flag. The text ends straight after GERD,
// without a line break.
inline const QString kPrintNewInPatient = QStringLiteral(
    R"(Medicare.tbMedClaim idnum=1002 actualroomboard=1500 actualdrug=0 actualothers=0 actualor=0 actualoutside=0 medor=0 medroomboard=1000 meddrug=0 medothers=0 medoutside=0 patroomboard=500 patdrug=0 patothers=0 pator=0 patoutside=0
Medicare.tbMedConfinementInfo idnum=1002 ispatientreferred=0 patientdisposition=R accomodationtype=N ishemoprocedure=0 ispdprocedure=0 isrlinacprocedure=1 isrcobaltprocedure=0 isbtprocedure=0 isbrachyprocedure=0 ischemoprocedure=0 issdprocedure=0 isimrtprocedure=0 rlinacproceduredates=03/01/2024 abpackagedayzero=2024-03-02 enewborncareidon=0 enewborncareestsc=0 enewborncaretcc=0 enewborncareep=0 enewborncarewotn=0 enewborncarevka=0 enewborncarebcgv=0 enewborncarensombfebfi=0 enewborncarehepab=0 newborncarepackge=ABH newbornhearingscreeningtestrightear=R newbornhearingscreeningtestleftear=X newbornhearingscreeningregistrycardno=NHS-1
Medicare.tbMedDiagnosis idnum=1002 diagid=1 laterality=R diagnosis=PNEUMONIA icdcode=J18.9
Medicare.tbMedDiagnosis idnum=1002 diagid=2 diagnosis=ASTHMA
Medicare.tbMedDiagnosis idnum=1002 diagid=3 diagnosis=GERD
Medicare.tbMedDoctors idnum=1002 doccode=DOC-A doctype=P actualpf=0 medicarepf=0 patientpf=0 serviceperformed=Daily Visit ordernum=1 doctorname=DR. ATTENDING
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Print CF2 1002 loginperiod=<today> idnum=1002
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1002 Generate Report loginperiod=<today> idnum=1002
Medicare.tbMedLogs userid=E01 remarks=Data Entry: Updated 1002Update AdmDiagnosis: FEVER loginperiod=<today> idnum=1002
Medicare.tbMedMember membernumber=01-050000001-1 sex=F membertype=1 userid=E01
Medicare.tbMedPatient idnum=1002 hospnum=P-2 membernumber=01-050000001-1 admdate=2024-04-10T09:15:00 dcrdate=2024-04-13T10:00:00 age=43 membertype=1 isfiled=0 iscashmeds=0 isform2printed=0 illnesscode=J18 rvs=47562 istbdotspatient=0 aprdatesigned=1900-01-01 aprrelcode=I aprreasoncode=I tagtransmittal=0 tagrefiled=0 paymentdenied=0 istagrth=0 isletterprinted=0 isletterprintedrth=0 isrefunded=0 latesubmission=0 footerremarks=SEEN lastname=SANTOS firstname=MARIA middlename=LUZ street=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000 sex=F condition=D casecode=O dischargetext=04/13/2024 10:00:00 ptbflag=0 claimdate=<today> encoderuserid=E01 admdiagnosis=FEVER dischargetime=10:00:00 changestamp=1 changedby=E01 changedat=<today>
Patient_Data.tbAdmPatientInfoUpdate hospnum=P-2 idnum=1002 userid=E01 transdate=<today> remarks=Update AdmDiagnosis: FEVER module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=P-2 idnum=1002 userid=E01 transdate=<today> remarks=Update Own_PHICMemberNumber: 1234567 module=PhilHealth version=0.0.0
Patient_Data.tbAdmPatientInfoUpdate hospnum=P-2 idnum=1002 userid=E01 transdate=<today> remarks=Update Used_PHICMemberNumber: 010500000011 module=PhilHealth version=0.0.0
Patient_Data.tbMaster hospnum=P-2 lastname=SANTOS firstname=MARIA middlename=LUZ birthdate=1980-05-20 age=0 sex=F own_phicmembernumber=1234567 housestreet=12 OSMENA BLVD barangay=CAPITOL SITE zipcode=6000
Patient_Data.tbPatient idnum=1002 hospnum=P-2 admdate=2024-04-10T09:15:00 dcrdate=2024-04-13T10:00:00 isadjust=0 ishemodialysis=0 ischemo=0 isradiotherapy=0 used_phicmembernumber=010500000011 conditioncode=I attendingdoctorid=DOC-A
Patient_Data.tbPatientHistory idnum=1002 admdiagnosis=FEVER finaldiagnosis=PNEUMONIA; ASTHMA ; GERD)");

}  // namespace pinned
