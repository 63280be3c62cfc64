Update or Insert into n_promocao (produto 
