-- Master files: the case rates and the relative value scale.
-- A case rate's number is its key: two case rates never share one, whatever their codes.
CREATE UNIQUE INDEX IF NOT EXISTS ixPackageNewID ON Medicare.tbmedpackage_New (PackageID);

-- The further classifications a code of the relative value scale stands under, beside the one of its
-- own tbMedRVS row (Parent_Key): the tree shows the code once under each.
CREATE TABLE IF NOT EXISTS Medicare.tbMedRVSClass (
    Node_Key VARCHAR(20) NOT NULL,
    Parent_Key VARCHAR(20) NOT NULL,
    PRIMARY KEY (Node_Key, Parent_Key)
);
