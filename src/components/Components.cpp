// The component globals.
#include "Components.h"

namespace comp {

Components& components() {
    static Components c;
    return c;
}

void resetComponents() { components() = Components{}; }

LoginGuard& loginGuard() {
    auto& p = components().LoginAttempts;
    if (!p) p = std::make_unique<LoginGuard>();
    return *p;
}

}  // namespace comp

namespace {
template <typename T>
T& ensure(std::unique_ptr<T>& p) {
    if (!p) p = std::make_unique<T>();
    return *p;
}
}  // namespace

comp::ClaimStore& ClaimLibrary() { return ensure(comp::components().ClaimLibrary); }
comp::CurrentUserComponent& CurrentUser() { return ensure(comp::components().CurrentUser); }
comp::PatientStore& PatientLibrary() { return ensure(comp::components().PatientLibrary); }
comp::IcdSearch& ICDSearch() { return ensure(comp::components().ICDSearch); }
comp::CodeSearch& CodeSearch() { return ensure(comp::components().CodeSearchLibrary); }
comp::SharedClasses& SharedClasses() { return ensure(comp::components().SharedClassesObject); }
comp::EmployerStore& EmployerList() { return ensure(comp::components().EmployerList); }
comp::DoctorStore& DoctorLibrary() { return ensure(comp::components().DoctorLibrary); }
comp::DoctorListSearch& DoctorListLibrary() { return ensure(comp::components().DoctorListLibrary); }
comp::ZipCodeStore& ZipCodeLibrary() { return ensure(comp::components().ZipCodeLibrary); }
comp::ZipSearch& ZipSearchLibrary() { return ensure(comp::components().ZipSearchLibrary); }
comp::MemberTypeStore& MedicareTypeLibrary() { return ensure(comp::components().MedicareTypeLibrary); }
comp::MemberListSearch& MemberListLibrary() { return ensure(comp::components().MemberListLibrary); }
comp::BuildFilesStore& BuildFilesLibrary() { return ensure(comp::components().BuildFilesLibrary); }
comp::RvsSearch& RVSLibrary() { return ensure(comp::components().RVSLibrary); }
comp::MemberCheck& MemberCheckLibrary() {
    auto& p = comp::components().MemberCheckLibrary;
    if (!p) p = std::make_unique<comp::ManualMemberCheck>();
    return *p;
}
