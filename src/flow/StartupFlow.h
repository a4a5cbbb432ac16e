/*
 * Chains the start-up steps, from the splash to the choice of a location, by attaching each one to
 * the step before it.
 */
#pragma once

#include "flow/steps/DownloadMediaNode.h"
#include "flow/steps/InstitutionSteps.h"
#include "flow/steps/LocationSteps.h"
#include "flow/steps/SplashNode.h"

namespace Kesto {

/// From the launch to the first stop of a location. It runs again whenever the visitor leaves one.
class StartupFlow final : public ProcessFlow::ProcessFlow<StartupContext> {
public:
    StartupFlow()
    {
        using enum Kesto::ProcessFlow::State;
        startNode.addDependent(splash, finished);
        // On running, not finished: the splash step is finished by the download step, further down
        // this chain, so waiting for its finish here would hold up the whole flow.
        splash.addDependent(institutionList, running);
        institutionList.addDependent(selectInstitution, finished);
        selectInstitution.addDependent(loadInstitution, finished);
        loadInstitution.addDependent(downloadMedia, finished);
        // Also on running, so that the visitor can go on while the rest of the media is still
        // being loaded.
        downloadMedia.addDependent(registration, running);
        registration.addDependent(selectLocation, finished);
    }

private:
    SplashNode splash;
    BundledAppStartupNode institutionList;
    SelectInstitutionNode selectInstitution;
    LoadInstitutionNode loadInstitution;
    DownloadMediaNode downloadMedia;
    RegistrationNode registration;
    SelectLocationNode selectLocation;
};

} // namespace Kesto
